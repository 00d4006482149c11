#pragma once
#include <string>

namespace nk {

// The language the user's system speaks to them: a POSIX locale name ("en_US.UTF-8") or a language
// tag ("ru-RU"); empty when the system names none.
std::string systemLanguage();

}  // namespace nk
