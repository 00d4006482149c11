#include <cstdlib>

#include "platform/system_language.h"

namespace nk {

// The messages' locale as the C library settles it: LC_ALL over LC_MESSAGES over LANG, an empty
// variable counting as unset.
std::string systemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace nk
