// The exit promotion screen through the real game window: shown on the way out, its buttons,
// its countdown, and the close that waits for it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/image_list_item.h"
#include "engine/png_writer.h"
#include "game_fixture.h"
#include "platform/keys.h"
#include "support/bmp_file.h"

namespace nk {
namespace {

// The pictures and the shop link the descriptions below name; small squares made here.
void writeFiles(test::TempDir& dir) {
  // Every picture is the same 8 x 8 square of one colour; nextFrame tells them apart by library
  // name, not by content.
  const std::vector<uint32_t> pixels(64, 0xFF4080C0u);
  for (const char* name : {"back", "shop", "shop_lit", "exit", "exit_lit"}) {
    dir.write(std::string("wdata/") + name + ".png", *encodePng(8, 8, pixels));
  }
  // The waiting picture is a 24-bit BMP while the others are PNG, so a good description mixes both
  // kinds.
  dir.write("wdata/wait.bmp", test::makeBmp(8, 8, 24, pixels));
  dir.write("wdata/shop.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
}

// A shop button at (50, 60) 100 x 30 and the exit button at (510, 420) 120 x 50.
std::string description(int seconds, const std::string& exitPicture = "wdata\\exit.png") {
  // The leading 2 is followed by two button blocks, and the seconds go on the line after "400
  // 100". The tests see the shop button's lit picture at 40,40, its normal one at its rectangle's
  // corner 50,60, and the exit button's waiting picture at 520,430, the third place in its block.
  return "2\nwdata\\back.png\n"
         "40 40 0 0\n50 60 100 30\nwdata\\shop.png\nwdata\\shop_lit.png\nwdata\\shop.url\n"
         "500 400 0 0\n510 420 120 50\n520 430 0 0\n" +
         exitPicture +
         "\nwdata\\exit_lit.png\nwdata\\wait.bmp\n"
         "400 100\n" +
         std::to_string(seconds) + "\n255 255 0\nTRUE\n30\n";
}

struct ExitScreen : test::Game {
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Unstarted delays the window, so the pictures, any extra files and the description are in the
  // folder before start() creates the window, which reads them at start-up. An empty config leaves
  // no description at all.
  explicit ExitScreen(const std::optional<std::string>& config = description(5), const Files& more = {})
      : Game(Unstarted{}) {
    writeFiles(folder.dir);
    for (const auto& [name, bytes] : more) folder.dir.write(name, bytes);
    if (config) folder.dir.write("wdata/config.ini", *config);
    // No level is given, so the game comes up on the title screen.
    start(std::nullopt);
  }
  // From the title through the exit confirmation's Yes.
  void leave() {
    // Space leaves the title, Escape opens the exit confirmation, Up focuses Yes and Return
    // answers; a frame after each tap lets the game act on it.
    for (int key : {vk::Space, vk::Escape, vk::Up, vk::Return}) {
      tap(key);
      frames(1);
    }
  }
  // Moving first puts the pointer over the point, so the hover state matches the button the press
  // and release land on.
  void click(int x, int y, MouseButton button = MouseButton::Left) {
    form->mouseMove(x, y);
    form->mouseDown(button, x, y);
    form->mouseUp(button, x, y);
  }
  // Whether the game asked its window to close and agrees to it now.
  bool closesOn(const std::function<void()>& act) {
    // Both halves are needed: a close request that FormCloseQuery still refuses leaves the window
    // open.
    const int before = host.closeRequests;
    act();
    return host.closeRequests > before && form->FormCloseQuery();
  }
  // The screen's pictures the next frame draws, as "name x,y".
  std::vector<std::string> nextFrame() {
    // Only the draws recorded from this frame on are read.
    const size_t mark = host.recording().draws.size();
    frames(1);
    std::map<TextureId, std::string> names;
    const TImageListCollection& list = view().ShareList.ImageList();
    // Maps each library texture to its picture name, so draws of any other texture can be told
    // apart and skipped.
    for (int i = 0; i < list.Count(); ++i) names[list.Items(i).Texture()] = list.Items(i).Name;
    std::vector<std::string> drawn;
    for (size_t i = mark; i < host.recording().draws.size(); ++i) {
      const RecordingDevice::Draw& d = host.recording().draws[i];
      if (!names.contains(d.texture)) continue;  // the countdown's text
      // Vertices sit half a pixel up and left of the picture's place.
      drawn.push_back(names[d.texture] + " " + std::to_string(std::lround(d.quad[0].x + 0.5f)) + "," +
                      std::to_string(std::lround(d.quad[0].y + 0.5f)));
    }
    return drawn;
  }
  const TShareScreen& screen() const { return view().ShareScreen; }
};

using Frame = std::vector<std::string>;

TEST(ExitScreen, ShowsOnTheWayOutWithTheExitButtonWaiting) {
  ExitScreen g;
  g.leave();
  EXPECT_EQ(g.state(), ScreenState::ExitScreen);
  EXPECT_EQ(g.host.closeRequests, 0);
  EXPECT_FALSE(g.form->FormCloseQuery());
  // Before the countdown ends, the exit button shows only its waiting picture, and nothing asks
  // the window to close.
  EXPECT_EQ(g.nextFrame(),
            (Frame{"wdata\\back.png 0,0", "wdata\\shop.png 50,60", "wdata\\wait.bmp 520,430"}));
}

TEST(ExitScreen, ThePointerLightsTheButtonItIsOverEdgesIncluded) {
  // The rectangle is 50,60 with size 100 x 30, and both 150 and 90 light it, so x + width and y +
  // height count as inside; 151, 49 and 91 fall outside.
  const struct {
    int x, y;
    bool lit;
  } cases[] = {{50, 60, true},   {150, 90, true}, {100, 75, true},
               {151, 90, false}, {49, 60, false}, {150, 91, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ExitScreen g;
    g.leave();
    g.form->mouseMove(c.x, c.y);
    const Frame frame = g.nextFrame();
    // Index 1 follows the background. When lit, the button draws its lit picture at 40,40 in place
    // of the normal one at 50,60.
    EXPECT_EQ(frame.at(1), c.lit ? "wdata\\shop_lit.png 40,40" : "wdata\\shop.png 50,60");
    EXPECT_EQ(g.screen().Buttons[0].Hover, c.lit);
  }
}

TEST(ExitScreen, AButtonOpensItsFileAtOnceAndTheScreenStays) {
  ExitScreen g;
  g.leave();
  g.frames(10);
  // A right click opens nothing; only the left button acts.
  g.click(60, 70, MouseButton::Right);
  EXPECT_TRUE(g.host.journal().opened.empty());
  // The left click opens the shop file at once but asks for no close, so the screen stays.
  EXPECT_FALSE(g.closesOn([&] { g.click(60, 70); }));
  EXPECT_EQ(g.host.journal().opened, std::vector<std::string>{"wdata\\shop.url"});
  g.frames(1);
  EXPECT_EQ(g.state(), ScreenState::ExitScreen);
  // A file gone since the start is not opened.
  std::filesystem::remove("wdata/shop.url");
  g.click(60, 70);
  EXPECT_EQ(g.host.journal().opened.size(), 1u);
}

TEST(ExitScreen, TheExitButtonClosesTheGameOnlyAfterTheCountdown) {
  ExitScreen g(description(2));  // 100 frames
  g.leave();
  // After 99 frames the count still shows 1, and a click on the exit button does nothing.
  g.frames(99);
  EXPECT_EQ(g.screen().Countdown, 1);
  EXPECT_FALSE(g.closesOn([&] { g.click(520, 430); }));
  EXPECT_FALSE(g.form->FormCloseQuery());  // the close box waits too
  // Moving the pointer away keeps the exit picture unlit, so the next frame draws the plain
  // exit.png.
  g.form->mouseMove(0, 0);
  g.frames(1);  // the count reaches 0; the button wakes after this frame's drawing
  EXPECT_EQ(g.nextFrame(),
            (Frame{"wdata\\back.png 0,0", "wdata\\shop.png 50,60", "wdata\\exit.png 510,420"}));
  EXPECT_TRUE(g.screen().Buttons[1].Active);
  EXPECT_TRUE(g.closesOn([&] { g.click(520, 430); }));
}

// Across 500 frames, 10 + 100 + 100 + 100 + 89 = 399 frames show 5 down to 1. The number 0 shows
// from frame 400 on, 101 times.
TEST(ExitScreen, TheCountdownShowsFiveOnlyForTenFramesAfterWhichEachSecondIsAHundred) {
  ExitScreen g;  // five seconds
  g.leave();
  std::map<int32_t, int> framesShowing;
  for (int i = 0; i < 500; ++i) {
    g.frames(1);
    ++framesShowing[g.screen().CountdownNumber()];
  }
  EXPECT_EQ(framesShowing,
            (std::map<int32_t, int>{{5, 10}, {4, 100}, {3, 100}, {2, 100}, {1, 89}, {0, 101}}));
}

// With one second, the number is already 0 after the first frame. The click at 630,470 is the exit
// rectangle's far corner (510 + 120, 420 + 50), so the edges count here too.
TEST(ExitScreen, ACountdownOfOneSecondLetsTheExitButtonWorkFromTheFirstFrame) {
  ExitScreen g(description(1));
  g.leave();
  EXPECT_EQ(g.host.closeRequests, 0);
  g.frames(1);
  EXPECT_EQ(g.screen().CountdownNumber(), 0);
  EXPECT_TRUE(g.screen().Buttons[1].Active);
  EXPECT_TRUE(g.closesOn([&] { g.click(630, 470); }));
}

TEST(ExitScreen, AnythingWrongWithTheDescriptionClosesTheGameAtOnce) {
  // A good picture outside the game's folder.
  test::TempDir elsewhere;
  elsewhere.write("exit.png", *encodePng(8, 8, std::vector<uint32_t>(64, 0xFF000000u)));
  // Each case breaks one thing. The file is missing or empty, a line is cut short or malformed, or
  // a picture is missing, does not decode, is of an unread kind, is named by its full path or is
  // reached through "..". The countdown may be zero, or 3 << 20 = 3,145,728 bytes may follow a
  // whole description.
  const struct {
    const char* what;
    std::optional<std::string> config;
    ExitScreen::Files more = {};
  } cases[] = {
      {"no description", std::nullopt},
      {"empty description", ""},
      {"ends before the countdown", description(5).substr(0, description(5).find("400 100"))},
      {"two spaces in a number line", "2\nwdata\\back.png\n40  40 0 0\n"},
      {"malformed count", "two\n"},
      {"missing picture", description(5, "wdata\\gone.png")},
      {"picture that does not decode",
       description(5, "wdata\\broken.png"),
       {{"wdata/broken.png", "not a PNG"}}},
      {"picture of another kind", description(5, "wdata\\exit.gif"), {{"wdata/exit.gif", "GIF89a"}}},
      {"picture by its full name", description(5, elsewhere.file("exit.png"))},
      {"picture above the game folder",
       description(5, "..\\" + elsewhere.path().filename().string() + "\\exit.png")},
      {"no countdown", description(0)},
      {"a whole description, then an endless line", description(5) + std::string(3 << 20, 'x')},
      {"a whole description, then endless empty lines", description(5) + std::string(3 << 20, '\n')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExitScreen g(c.config, c.more);
    EXPECT_FALSE(g.screen().Valid);
    EXPECT_FALSE(g.screen().Problem.empty());
    // A bad description leaves only a problem text behind; start-up still reaches the title.
    EXPECT_EQ(g.state(), ScreenState::Title);  // start-up went on
    g.leave();
    EXPECT_EQ(g.state(), ScreenState::ExitScreen);
    // On the way out there is exactly one close request, and FormCloseQuery agrees at once because
    // no countdown holds the window.
    EXPECT_EQ(g.host.closeRequests, 1);
    EXPECT_TRUE(g.form->FormCloseQuery());
  }
}

// A 4097 x 1 picture only makes the screen invalid. There is no quit request and no message for
// the player.
TEST(ExitScreen, APictureTooLargeForTheScreenIsRefusedInsteadOfEndingTheGame) {
  test::Game g{test::Game::Unstarted{}};
  writeFiles(g.folder.dir);
  g.folder.dir.write("wdata/config.ini", description(5, "wdata\\huge.png"));
  g.folder.dir.write("wdata/huge.png", *encodePng(4097, 1, std::vector<uint32_t>(4097, 0xFF000000u)));
  g.start(std::nullopt);
  EXPECT_FALSE(g.view().ShareScreen.Valid);
  EXPECT_EQ(g.host.quitRequests, 0);
  EXPECT_TRUE(g.host.journal().messages.empty());
}

}  // namespace
}  // namespace nk
