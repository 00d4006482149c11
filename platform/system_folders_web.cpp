#include "platform/system_folders.h"

namespace nk {

// The browser's own storage for the page (IndexedDB), which the page mounts here and loads before
// the game starts (packaging/web/storage.js).
std::string perUserFolder() { return "/saves"; }

}  // namespace nk
