#include "platform/files.h"

namespace nk {

void keepSavedFiles() {}  // on disk already

}  // namespace nk
