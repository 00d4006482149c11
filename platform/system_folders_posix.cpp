#include <cstdlib>
#include <filesystem>

#include "platform/environment.h"
#include "platform/system_folders.h"

namespace nk {

std::string perUserFolder() {
  // SDL takes a relative XDG_DATA_HOME as it is; the base directory rules call it invalid and
  // say to ignore it, which leaves ~/.local/share.
  const std::string xdg = environmentValue("XDG_DATA_HOME");
  if (!xdg.empty() && !std::filesystem::path(xdg).is_absolute()) ::unsetenv("XDG_DATA_HOME");
  return sdlPrefFolder("nokturo");
}

}  // namespace nk
