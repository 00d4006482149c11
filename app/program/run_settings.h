#pragma once
#include <optional>
#include <string>

#include "app/settings/settings_file.h"
#include "app/window/form_options.h"
#include "platform/key_map.h"
#include "platform/window_host.h"

namespace nk {

// settings.ini in a run: read at the start (what is damaged in it named on stderr), the window's
// size and place written back when a window run ends.
class RunSettings {
 public:
  RunSettings();

  // The window as the player left it, showing a picture of width x height.
  WindowSetup windowSetup(const std::string& title, int width, int height) const;
  // The volumes the form gives the effects and the tunes.
  void applyTo(FormOptions& options) const;
  // settings.ini's language=, when it has one.
  std::optional<Language> language() const { return file_.read.settings.language; }
  // The player's keys; a key that cannot be given is named on stderr. Made once the window is
  // open, so that a letter's name finds its key on the layout in use.
  KeyMap keyMap() const;
  // Writes the window's size and place back when they changed; a failure is named on stderr.
  void keepWindow(const WindowHost& window) const;

 private:
  SettingsFile file_;
};

}  // namespace nk
