#pragma once
#include <string>

namespace nk {

// The running program's own folder (with its separator at the end), whatever folder it was
// started from; empty when the system does not say.
std::string programFolder();

// The system's per-user folder for the game's own files (settings, scores), made if it is missing:
// $XDG_DATA_HOME/nokturo (by default ~/.local/share/nokturo) on Linux, %APPDATA%\Nokturo on
// Windows. Empty when the system names none.
std::string perUserFolder();

// Asks SDL for its per-user folder of an application of that name (SDL_GetPrefPath, no
// organisation), without the separator it ends with.
std::string sdlPrefFolder(const char* application);

}  // namespace nk
