#pragma once
#include <string>
#include <vector>

namespace nk {

// The program's arguments (without its name) in UTF-8, and its standard output and error where
// whoever started it can read them. Called first thing in main.
std::vector<std::string> startProgram(int argc, char** argv);

}  // namespace nk
