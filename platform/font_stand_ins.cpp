#include "platform/font_stand_ins.h"

#include <algorithm>
#include <cctype>

namespace nk {

bool sameFamily(std::string_view a, std::string_view b) {
  // The lengths must match too, so "Arial" does not equal "Arial Black".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

const StandIn* standInFor(std::string_view family) {
  const auto found = std::find_if(kStandIns.begin(), kStandIns.end(),
                                  [&](const StandIn& s) { return sameFamily(s.family, family); });
  return found != kStandIns.end() ? &*found : nullptr;
}

}  // namespace nk
