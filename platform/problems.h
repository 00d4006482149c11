#pragma once
#include <functional>
#include <string>

namespace nk {

// Faults of the system the game plays on despite, such as a font that cannot be found: each text
// (UTF-8) is told once, to whoever the program names (the host's message box, which a headless run
// records in its snapshot), else to standard error.
void setProblemReport(std::function<void(const std::string& text)> report);
void reportProblem(const std::string& text);

}  // namespace nk
