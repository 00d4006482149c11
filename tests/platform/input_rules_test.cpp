// The rules every host hands input to the game by: the player's keys, the full-screen keys, and
// the characters that come with Backspace and Enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/keys.h"

namespace nk {
namespace {

// What the game was handed, one word a call: "down 39", "up 39", "char 13", "switch", "away".
class Calls final : public WindowEvents {
 public:
  // Each handed call appends one entry in order, so a case compares the whole sequence and any
  // extra or missing call fails it.
  std::vector<std::string> got;
  // Returned by typing(); while true every key reaches the game unmapped, so 'D' arrives as 68
  // instead of the Right it is given.
  bool nameTyped = false;

  void keyDown(int key) override { got.push_back("down " + std::to_string(key)); }
  void keyUp(int key) override { got.push_back("up " + std::to_string(key)); }
  void character(unsigned char c) override { got.push_back("char " + std::to_string(c)); }
  void mouseMove(int, int) override {}
  void mouseDown(MouseButton, int, int) override {}
  void mouseUp(MouseButton, int, int) override {}
  void mouseDoubleClick(int, int) override {}
  void padAdded(int, const std::string&) override {}
  void padRemoved(int) override {}
  void padButton(int, PadButton, bool) override {}
  void padAxis(int, PadAxis, int) override {}
  void activated() override {}
  void deactivated() override { got.push_back("away"); }
  void switchFullScreen() override { got.push_back("switch"); }
  bool typing() override { return nameTyped; }
  bool closeQuery() override { return false; }
  void closing() override {}
};

// place is the key's physical position, which the KeyMap looks up by: down(0xBA, 'D') reaches the
// game as Right (39) because 'D' is the place given Right.
InputEvent down(int key, int place = 0, bool alt = false) {
  return {.kind = InputEvent::Kind::KeyDown, .code = key, .place = place, .alt = alt};
}
InputEvent up(int key, int place = 0) {
  return {.kind = InputEvent::Kind::KeyUp, .code = key, .place = place};
}

using Keys = std::vector<std::string>;

TEST(InputRules, KeysReachTheGameAsTheRulesSay) {
  KeyMap wasd;
  wasd.give('A', vk::Left);
  wasd.give('D', vk::Right);
  wasd.give(vk::Right, vk::Control);  // Right itself is given away
  const struct {
    const char* what;
    std::vector<InputEvent> input;
    Keys got;
    bool typing = false;
  } cases[] = {
      {"a key as it is", {down(vk::Up), up(vk::Up)}, {"down 38", "up 38"}},
      {"Enter and Backspace bring their characters",
       {down(vk::Return), up(vk::Return), down(vk::Back)},
       {"down 13", "char 13", "up 13", "down 8", "char 8"}},
      {"a key given a game key is that key", {down('D'), up('D')}, {"down 39", "up 39"}},
      {"a game key given away is the other", {down(vk::Right), up(vk::Right)}, {"down 17", "up 17"}},
      {"held, it repeats as itself", {down('A'), down('A'), up('A')}, {"down 37", "down 37", "up 37"}},
      {"the map goes by the key's place", {down(0xBA, 'D'), up(0xBA, 'D')}, {"down 39", "up 39"}},
      {"while a name is typed every key is itself", {down('D'), up('D')}, {"down 68", "up 68"}, true},
      {"F11 switches full screen and is no key", {down(vk::F11), down(vk::F11), up(vk::F11)}, {"switch"}},
      {"F11 let go alone is no key either", {up(vk::F11)}, {}},
      {"Alt+Enter switches, and neither Enter nor that Alt's release is a key",
       {down(vk::Menu), down(vk::Return, 0, true), down(vk::Return, 0, true), up(vk::Return), up(vk::Menu),
        down(vk::Menu), up(vk::Menu)},
       {"down 18", "switch", "down 18", "up 18"}},
      {"Enter without Alt chooses", {down(vk::Return, 0, false)}, {"down 13", "char 13"}},
      {"a focus lost is the player looking away", {{.kind = InputEvent::Kind::FocusLost}}, {"away"}},
  };
  // Fresh InputRules and Calls per row, so a key held or an Alt press in one row cannot change how
  // the next row is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputRules rules;
    rules.setKeyMap(wasd);
    Calls game;
    game.nameTyped = c.typing;
    for (const InputEvent& e : c.input) rules.deliver(e, game);
    // In the Alt+Enter row, Menu down passes as 18, the first Alt-flagged Enter switches and its
    // repeat adds nothing, the Enter and Menu releases are dropped, and the later plain Menu press
    // and release pass as 18.
    EXPECT_EQ(game.got, c.got);
  }
}

// A key goes up as what it went down as, whatever changed in between.
TEST(InputRules, AKeyGoesUpAsWhatItWentDownAs) {
  KeyMap keys;
  keys.give('D', vk::Right);
  InputRules rules;
  rules.setKeyMap(keys);
  Calls game;
  rules.deliver(down('D'), game);
  // Typing starts while D is held as Right (39), yet its release is still 39, matched to the
  // press.
  game.nameTyped = true;
  rules.deliver(up('D'), game);
  // Pressed while typing it goes down as 68, and the release stays 68 after typing stops.
  rules.deliver(down('D'), game);
  game.nameTyped = false;
  rules.deliver(up('D'), game);
  EXPECT_EQ(game.got, (Keys{"down 39", "up 39", "down 68", "up 68"}));
}

// give returns false for a key already given and for codes 0 and 300, leaving the first mapping in
// place.
TEST(KeyMap, AKeyIsGivenOnce) {
  KeyMap keys;
  EXPECT_TRUE(keys.give('D', vk::Right));
  EXPECT_FALSE(keys.give('D', vk::Left));
  EXPECT_FALSE(keys.give(0, vk::Left));
  EXPECT_FALSE(keys.give(300, vk::Left));
  // gameKey takes the code and the place; a key given nothing comes back as itself.
  EXPECT_EQ(keys.gameKey('D', 'D'), vk::Right);
  EXPECT_EQ(keys.gameKey('W', 'W'), 'W');
}

}  // namespace
}  // namespace nk
