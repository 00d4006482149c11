#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/system_language.h"

namespace nk {
namespace {

// clang-format off
EM_JS(char*, browserLanguage, (), {
  const tag = navigator.language || "";
  const size = lengthBytesUTF8(tag) + 1;
  const text = _malloc(size);
  stringToUTF8(tag, text, size);
  return text;
});
// clang-format on

}  // namespace

// The browser's first language for its pages ("ru-RU", "en-US").
std::string systemLanguage() {
  const std::unique_ptr<char, decltype(&std::free)> tag(browserLanguage(), &std::free);
  return tag ? std::string(tag.get()) : std::string();
}

}  // namespace nk
