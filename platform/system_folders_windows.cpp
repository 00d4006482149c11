/*
 * On Windows, this is SDL's preference folder named "Nokturo".
 */
#include "platform/system_folders.h"

namespace nk {

std::string perUserFolder() { return sdlPrefFolder("Nokturo"); }

}  // namespace nk
