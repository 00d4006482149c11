#include <emscripten.h>

#include "platform/files.h"

namespace nk {

// The page's storage gets what was written to the per-user folder (packaging/web/storage.js).
void keepSavedFiles() {
  EM_ASM({
    if (Module['keepSaves']) Module['keepSaves']();
  });
}

}  // namespace nk
