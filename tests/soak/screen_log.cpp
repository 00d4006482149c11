/*
 * Keeps per-screen statistics for a soak run; see() must be called once per frame with increasing
 * frame numbers. Each call adds a frame to the screen's total and counts an entry when the screen
 * differs from the current one. It also updates the longest stay in one screen and the longest run
 * of frames since the main menu was last seen. restarted() clears the current screen and resets
 * the menu clock, so the next see() counts a fresh entry.
 */
#include "soak/screen_log.h"

#include <algorithm>

namespace nk::test {

void ScreenLog::see(ScreenState screen, int64_t frame) {
  ++frames_[screen];
  if (screen != current_) {
    ++entries_[screen];
    if (screen == ScreenState::MainMenu) ++menuVisits_;
    current_ = screen;
    enteredAt_ = frame;
  }
  // The stay counts both ends: a screen entered at frame 100 and seen at frame 104 has stayed 5
  // frames.
  if (frame - enteredAt_ + 1 > longestStay_) {
    longestStay_ = frame - enteredAt_ + 1;
    longestStayIn_ = screen;
  }
  if (screen == ScreenState::MainMenu) lastMenu_ = frame;
  // On the main menu itself this gap is 0.
  longestAway_ = std::max(longestAway_, frame - lastMenu_);
}

void ScreenLog::restarted(int64_t frame) {
  current_.reset();
  lastMenu_ = frame;
}

void ScreenLog::print(std::ostream& out) const {
  out << "screen  entries  frames\n";
  for (const auto& [screen, frames] : frames_) {
    const int number = static_cast<int>(screen);
    // at() always finds the screen, because a screen only reaches frames_ after see() has counted
    // an entry for it. Screen numbers are right-aligned to the six letters of "screen".
    out << (number < 10 ? "     " : "    ") << number << "  " << entries_.at(screen) << "  " << frames
        << "\n";
  }
  out << "main menu visits: " << menuVisits_ << "; longest time away from it: " << longestAway_
      << " frames; longest stay in one screen: " << longestStay_ << " frames in screen "
      << (longestStayIn_ ? static_cast<int>(*longestStayIn_) : -1) << "\n";
}

}  // namespace nk::test
