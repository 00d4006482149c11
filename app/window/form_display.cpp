// The window's own keys and focus: full screen from anywhere, and play paused when the player
// looks away.
#include "app/screens/play_screen.h"
#include "app/screens/screen_table.h"
#include "app/settings/config_file.h"
#include "app/window/form1.h"
#include "engine/nk_screen.h"

namespace nk {

void TForm1::deactivated() {
  if (GameState.ScreenState == ScreenState::Play) screens_->play().lookAway();
}

void TForm1::switchFullScreen() {
  NkScreen1->ToggleFullScreen();
  GameState.FullScreen = GameState.AppliedFullScreen = NkScreen1->FullScreen;
  currentScreen().fullScreenSwitched();
  // Config.cfg keeps the choice. With the options open, their other switches count only once
  // applied, so it keeps those as they were.
  AppState kept = GameState;
  if (GameState.ScreenState == ScreenState::Options) {
    kept.MusicOn = GameState.SavedMusicOn;
    kept.SoundOn = GameState.SavedSoundOn;
  }
  try {
    saveConfigFile(kConfigFile, kept);
  } catch (const std::exception& e) {
    host.application().reportException(e);
  }
}

bool TForm1::typing() { return currentScreen().nameEdit() != nullptr; }

}  // namespace nk
