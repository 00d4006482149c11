#include "app/input/pad_name_edit.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "ui/gui_font.h"

#include "ui/nk_edit.h"

namespace nk::pad_name {
namespace {

// The characters of the ranges, in order.
std::string ring(std::initializer_list<std::pair<int, int>> ranges) {
  std::string s;
  for (const auto& [first, last] : ranges) {
    for (int c = first; c <= last; ++c) s += static_cast<char>(c);
  }
  return s;
}

// The letters in turning order, then the digits: the Latin ones when the edit's font has them (the
// English edition), else А..Я and а..я, Windows-1251 0xC0..0xFF.
const std::string& letters(const TNkEdit& edit) {
  static const std::string cyrillic = ring({{0xC0, 0xFF}, {'0', '9'}});
  static const std::string latin = ring({{'A', 'Z'}, {'a', 'z'}, {'0', '9'}});
  const bool hasLatin = edit.Font != nullptr && edit.Font->Characters().find('A') != std::string::npos;
  return hasLatin ? latin : cyrillic;
}

bool full(const TNkEdit& edit) { return edit.MaxLength >= 0 && edit.TextLength() >= edit.MaxLength; }

// The caret stays one past the end, where the screens keep it while typing.
void caretToEnd(TNkEdit& edit) { edit.CaretPos = edit.TextLength() + 1; }

}  // namespace

void turnLastLetter(TNkEdit& edit, int step) {
  const std::string& ring = letters(edit);
  const auto size = static_cast<int>(ring.size());
  if (edit.Text.empty()) {
    if (full(edit)) return;
    edit.Text += ring[step > 0 ? 0 : ring.size() - 1];
  } else {
    const size_t at = ring.find(edit.Text.back());
    const int next = at == std::string::npos ? (step > 0 ? 0 : size - 1)
                                             : ((static_cast<int>(at) + step) % size + size) % size;
    edit.Text.back() = ring[static_cast<size_t>(next)];
  }
  caretToEnd(edit);
}

void addLetter(TNkEdit& edit) {
  if (full(edit)) return;
  edit.Text += letters(edit).front();
  caretToEnd(edit);
}

void removeLastLetter(TNkEdit& edit) {
  if (edit.Text.empty()) return;
  edit.Text.pop_back();
  caretToEnd(edit);
}

}  // namespace nk::pad_name
