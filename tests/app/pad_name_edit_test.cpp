/*
 * Runs the pad name helpers on a fresh edit limited to ten characters: turning the last letter
 * through a ring of characters, appending a letter and removing the last one.
 */
#include "app/input/pad_name_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "codec/cp1251.h"
#include "codec/game_characters.h"
#include "platform/clock.h"
#include "ui/gui_fixture.h"
#include "ui/nk_edit.h"
#include "ui/nk_gui.h"

namespace nk {
namespace {

TEST(PadNameEdit, UpAndDownTurnTheLastLetterRightAddsLeftRemoves) {
  enum Op { U, D, R, L };
  // The ring runs А to Я, а to я, 0 to 9 and back to А; an empty text or a letter outside the ring
  // turns to А going up and to 9 going down. With the English font, A to Z and a to z come before
  // the digits instead, and appending adds A.
  const struct {
    const char* text;  // UTF-8
    std::vector<Op> ops;
    const char* after;
    bool latinFont = false;
  } cases[] = {
      {"", {U}, "А"},
      {"", {D}, "9"},
      {"", {U, U, U}, "В"},
      {"Вор", {U}, "Вос"},
      {"Вор", {D}, "Воп"},
      {"Я", {U}, "а"},
      {"а", {D}, "Я"},
      {"я", {U}, "0"},
      {"9", {U}, "А"},
      {"А", {D}, "9"},
      {"x", {U}, "А"},  // a letter typed on the keyboard that the ring does not hold
      {"x", {D}, "9"},
      {"Вор", {R}, "ВорА"},
      {"Вор", {R, U}, "ВорБ"},
      {"Вор", {L, L}, "В"},
      {"", {L}, ""},
      {"АБВГДЕЖЗИЙ", {R}, "АБВГДЕЖЗИЙ"},  // ten letters fill the edit
      {"АБВГДЕЖЗИЙ", {U}, "АБВГДЕЖЗИК"},
      {"АБВГДЕЖЗИЙ", {L, R, R}, "АБВГДЕЖЗИА"},
      // The English edition's font has the Latin letters: they turn instead.
      {"", {U}, "A", true},
      {"Bob", {U}, "Boc", true},
      {"Z", {U}, "a", true},
      {"z", {U}, "0", true},
      {"Вор", {U}, "ВоA", true},
      {"Bob", {R}, "BobA", true},
  };
  test::FakeFont latinFont(gameCharacters(Language::English));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VirtualClock clock;
    TNkGUI gui(clock);
    TNkEdit& edit = gui.CreateList().Create<TNkEdit>();
    edit.MaxLength = 10;
    if (c.latinFont) edit.Font = &latinFont;
    edit.Text = utf8ToCp1251(c.text);
    for (Op op : c.ops) {
      switch (op) {
        case U: pad_name::turnLastLetter(edit, 1); break;
        case D: pad_name::turnLastLetter(edit, -1); break;
        case R: pad_name::addLetter(edit); break;
        case L: pad_name::removeLastLetter(edit); break;
      }
    }
    EXPECT_EQ(cp1251ToUtf8(edit.Text), c.after);
    // Whenever the text changed, the caret must sit one past its length.
    if (edit.Text != utf8ToCp1251(c.text)) {
      EXPECT_EQ(edit.CaretPos, edit.TextLength() + 1);
    }
  }
}

}  // namespace
}  // namespace nk
