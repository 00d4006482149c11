/*
 * Formats the clock with padded seconds: 0 and 7 give "0:07".
 */
#include "game/hud.h"

namespace nk {

std::string formatTime(int32_t minutes, int32_t seconds) {
  return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

}  // namespace nk
