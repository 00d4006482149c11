/*
 * Copies the arguments after the program's name into strings, unchanged.
 */
#include "platform/program_start.h"

namespace nk {

std::vector<std::string> startProgram(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace nk
