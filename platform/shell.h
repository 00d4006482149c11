#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nk {

// An address with a scheme, such as "http://host/page": opened as it is, never looked up as a file.
bool isWebAddress(std::string_view name);

// A name ending in ".url" (any case): an Internet shortcut.
bool isInternetShortcut(std::string_view name);

// The target of an Internet shortcut (.url file): the value of its "URL=" line.
std::optional<std::string> shortcutUrl(std::string_view fileContents);

// The target of the shortcut file at path (UTF-8); nothing when the file cannot be read, has no
// URL line, or is far larger than a shortcut can be (a damaged file opens nothing).
std::optional<std::string> shortcutFileUrl(const std::string& path);

// (POSIX) A relative name as the opener must see it: from this folder, so that a program is not
// looked up in PATH and a name starting with "-" is not taken for an option.
std::string launchablePath(const std::string& path);

// The system's "open" of a file (UTF-8 path) or a web address: a .url shortcut opens its URL, an
// executable runs with the given parameters, anything else goes to the desktop's opener (xdg-open;
// on Windows the shell's "open" verb). Never waits, never goes through a command interpreter; false
// when nothing could be started. In a browser an address, or a shortcut's, opens in a new tab, and
// nothing else can be opened.
bool openWithSystem(const std::string& name, const std::string& parameters);

}  // namespace nk
