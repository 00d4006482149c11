// The menus, driven from the keyboard through the real game window on a virtual clock.
#include <gtest/gtest.h>

#include "app/settings/config_file.h"
#include "engine/image_list_item.h"
#include "game_fixture.h"

namespace nk {
namespace {

using test::Game;
using vk::Down, vk::Up, vk::Left, vk::Right, vk::Return, vk::Escape, vk::Back, vk::Space;

// Key taps from the title screen to each menu.
const std::initializer_list<int> kToMainMenu = {Space};
// Main-menu entries by Downs from the top: 0 start, 1 options, 2 table, 3 help, 4 more games, 5
// exit, as EachMainMenuButtonOpensItsScreen checks.
const std::initializer_list<int> kToHelp = {Space, Down, Down, Down, Return};
const std::initializer_list<int> kToOptions = {Space, Down, Return};
const std::initializer_list<int> kToTable = {Space, Down, Down, Return};
// The table opens focused on entry 0, so a second Return asks to clear it.
const std::initializer_list<int> kToClearTable = {Space, Down, Down, Return, Return};
// Escape on the main menu opens the exit confirmation.
const std::initializer_list<int> kToExit = {Space, Escape};

// A game with a score server and a link to other games: every menu offers all its entries.
struct FullMenus : Game {
  // The score server only has to be set for the online table entry to show. With moregames.url
  // present as well, no entry is hidden.
  FullMenus() : Game(std::nullopt, "http://127.0.0.1:1/") {
    folder.dir.write("moregames.url", "[InternetShortcut]\r\nURL=http://127.0.0.1/\r\n");
  }
};

// Searches the sprite list by name and returns the first match, or nullptr when none matches.
const TSprite* spriteNamed(const FormView& form, const std::string& name) {
  for (int i = 0; i < form.NkSprite1.Count(); ++i) {
    if (form.NkSprite1.Items(i)->Name == name) return form.NkSprite1.Items(i);
  }
  return nullptr;
}

TEST(MenuFlow, EachMainMenuButtonOpensItsScreen) {
  // Entry 4 opens a link rather than a screen, so the state stays MainMenu.
  const struct {
    int downs;
    ScreenState state;
  } cases[] = {{0, ScreenState::LevelIntro}, {1, ScreenState::Options},  {2, ScreenState::HiScores},
               {3, ScreenState::Help},       {4, ScreenState::MainMenu}, {5, ScreenState::ExitConfirm}};
  for (const auto& c : cases) {
    FullMenus g;
    g.keys(kToMainMenu);
    for (int i = 0; i < c.downs; ++i) g.keys({Down});
    g.keys({Return});
    EXPECT_EQ(g.state(), c.state) << "button " << c.downs;
    // One list of widgets at a time: the old screen's went with it.
    EXPECT_LE(g.view().NkGUI1.Lists().size(), 1u);
  }
}

TEST(MenuFlow, MoreGamesOpensItsLinkOnlyWhenItIsThere) {
  for (bool present : {false, true}) {
    Game g;
    if (present) g.folder.dir.write("moregames.url", "[InternetShortcut]\r\nURL=http://127.0.0.1/\r\n");
    g.keys(kToMainMenu);
    // Without moregames.url, entry 4 is hidden and the four Downs land on exit instead. Only when
    // the file exists is it opened, by its bare name.
    g.keys({Down, Down, Down, Down, Return});
    EXPECT_EQ(g.host.journal().opened,
              present ? std::vector<std::string>{"moregames.url"} : std::vector<std::string>{});
  }
}

TEST(MenuFlow, EscapeGoesBackOneScreen) {
  const struct {
    const char* name;
    std::initializer_list<int> path;
    ScreenState before, after;
  } cases[] = {{"main menu", kToMainMenu, ScreenState::MainMenu, ScreenState::ExitConfirm},
               {"help", kToHelp, ScreenState::Help, ScreenState::MainMenu},
               {"options", kToOptions, ScreenState::Options, ScreenState::MainMenu},
               {"table", kToTable, ScreenState::HiScores, ScreenState::MainMenu},
               {"clear table", kToClearTable, ScreenState::ClearTable, ScreenState::HiScores},
               {"exit", kToExit, ScreenState::ExitConfirm, ScreenState::MainMenu}};
  for (const auto& c : cases) {
    Game g;
    g.keys(c.path);
    ASSERT_EQ(g.state(), c.before) << c.name;
    g.keys({Escape});
    EXPECT_EQ(g.state(), c.after) << c.name;
    // Two extra frames show that the Escape is handled once and does not go back a second screen.
    g.frames(2);
    EXPECT_EQ(g.state(), c.after) << c.name << ": one Escape goes back one screen";
  }
}

TEST(MenuFlow, FocusMovesAndWrapsOnEveryScreen) {
  // The main menu wraps Up from 0 to 5 and Down back to 0. Options places Apply (0) and Cancel (1)
  // side by side: Down from either reaches 2, Up from 2 returns to Cancel, and Up from 0 wraps to
  // 5. In help, Down from Back (0) reaches Prev (2), Left and Right swap Next (1) and Prev, and
  // Right on Back stays. The table wraps Left and Right over three entries and ignores Up. The
  // two-button dialogs toggle.
  const struct {
    const char* name;
    std::initializer_list<int> path;
    int first;
    std::vector<std::pair<int, int>> steps;  // key, focused entry after it
  } cases[] = {
      {"main menu", kToMainMenu, 0, {{Up, 5}, {Down, 0}, {Down, 1}}},
      {"help", kToHelp, 0, {{Down, 2}, {Left, 1}, {Right, 2}, {Up, 0}, {Right, 0}}},
      {"options", kToOptions, 1, {{Left, 0}, {Up, 5}, {Down, 0}, {Down, 2}, {Up, 1}, {Down, 2}, {Down, 3}}},
      {"table", kToTable, 0, {{Left, 2}, {Right, 0}, {Up, 0}, {Right, 1}}},
      {"clear table", kToClearTable, 0, {{Down, 1}, {Down, 0}, {Up, 1}}},
      {"exit", kToExit, 1, {{Down, 0}, {Up, 1}}},
  };
  for (const auto& c : cases) {
    FullMenus g;
    g.keys(c.path);
    EXPECT_EQ(g.view().GameState.MenuIndex, c.first) << c.name;
    for (const auto& [key, entry] : c.steps) {
      g.keys({key});
      EXPECT_EQ(g.view().GameState.MenuIndex, entry) << c.name << " after key " << key;
    }
  }
}

TEST(MenuFlow, TheCursorStandsBesideTheFocusedEntryOfEachMenu) {
  // MenuIndex is set directly and one frame lets the cursor follow. The dialogs scale the cursor
  // to 0.4, while the main menu and the music switch keep 1.0.
  const struct {
    const char* name;
    std::initializer_list<int> path;
    int entry;
    bool mirrored;
    float scale;
    float x, y;
  } cases[] = {
      {"exit: Yes", kToExit, 0, true, 0.4f, 422, 505},
      {"clear table: No", kToClearTable, 1, false, 0.4f, 335, 395},
      {"main menu: the fifth", kToMainMenu, 4, false, 1.0f, 60, 360},
      {"help: Prev", kToHelp, 2, true, 0.7f, 325, 410},
      {"options: music", kToOptions, 3, false, 1.0f, 420, 209},
      {"options: the name", kToOptions, 5, false, 0.6f, 330, 392},
      {"table: online", kToTable, 1, false, 0.4f, 275, 530},
  };
  for (const auto& c : cases) {
    Game g;
    g.keys(c.path);
    g.probe().GameState.MenuIndex = c.entry;
    g.frames(1);
    const TKeyCurs* cursor = g.view().Menu.KeyCursor;
    ASSERT_NE(cursor, nullptr) << c.name;
    EXPECT_EQ(cursor->FlipH, c.mirrored) << c.name;
    EXPECT_FLOAT_EQ(cursor->ScaleX, c.scale) << c.name;
    EXPECT_EQ(cursor->X, c.x) << c.name;
    EXPECT_EQ(cursor->Y, c.y) << c.name;
  }
}

TEST(MenuFlow, WithoutAScoreServerOrALinkToOtherGamesNeitherIsOffered) {
  // With entry 4 hidden, the main menu steps from 3 straight to 5 and back. With the online
  // table's entry 1 hidden, Left and Right jump between 0 and 2, wrapping.
  const struct {
    const char* name;
    std::initializer_list<int> path;
    int hidden;
    std::vector<std::pair<int, int>> steps;  // key, focused entry after it
  } cases[] = {
      {"main menu: no more games", kToMainMenu, 4, {{Down, 1}, {Down, 2}, {Down, 3}, {Down, 5}, {Up, 3}}},
      {"table: no online table", kToTable, 1, {{Right, 2}, {Left, 0}, {Left, 2}}},
  };
  for (const auto& c : cases) {
    Game g;
    g.keys(c.path);
    EXPECT_FALSE(g.view().Menu.MenuButtons[static_cast<size_t>(c.hidden)]->Visible) << c.name;
    for (const auto& [key, entry] : c.steps) {
      g.keys({key});
      EXPECT_EQ(g.view().GameState.MenuIndex, entry) << c.name << " after key " << key;
    }
  }
  // Coming back to the main menu focused on the entry it lacks, the focus moves on.
  Game g;
  g.keys(kToOptions);
  g.keys({Down, Down, Down, Escape});  // the sound switch, entry 4
  ASSERT_EQ(g.state(), ScreenState::MainMenu);
  // Without the link, entry 4 is hidden, and the focus lands on 5.
  EXPECT_EQ(g.view().GameState.MenuIndex, 5);
}

TEST(MenuFlow, TheYesNoDialogsHighlightTheFocusedButton) {
  Game g;
  g.keys(kToExit);
  // The exit dialog opens on No, entry 1, so after a drawn frame only that button is highlighted.
  g.frames(1);
  EXPECT_FALSE(g.view().Menu.MenuButtons[0]->Selected);
  EXPECT_TRUE(g.view().Menu.MenuButtons[1]->Selected);
  g.keys({Up});
  EXPECT_TRUE(g.view().Menu.MenuButtons[0]->Selected);
  EXPECT_FALSE(g.view().Menu.MenuButtons[1]->Selected);
}

TEST(MenuFlow, HelpTurnsItsThreePagesAndStopsAtBothEnds) {
  // The library holds the three page pictures, so the help sprite can show each one.
  Game g(std::nullopt, "", {"scr_help", "scr_help2", "scr_help3"});
  g.keys(kToHelp);
  const struct {
    std::initializer_list<int> keys;
    int page;
    const char* image;
  } steps[] = {
      {{Down, Left, Return}, 2, "scr_help2"},  // Next
      {{Return}, 3, "scr_help3"},
      {{Return}, 3, "scr_help3"},         // Next on the last page
      {{Right, Return}, 2, "scr_help2"},  // Prev
      {{Return}, 1, "scr_help"},
      {{Return}, 1, "scr_help"},  // Prev on the first page
  };
  for (const auto& s : steps) {
    g.keys(s.keys);
    EXPECT_EQ(g.view().HelpPage, s.page);
    const TSprite* page = spriteNamed(g.view(), "scrHelp");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Image->Name, s.image);
    // The page sprite stays at x 52 whichever picture it shows.
    EXPECT_EQ(page->X, 52);
  }
  g.keys({Up, Return});  // Back
  EXPECT_EQ(g.state(), ScreenState::MainMenu);
  EXPECT_EQ(g.view().NkSprite1.Count(), 1);  // the main menu's cursor only
}

TEST(MenuFlow, TheNameTypedInTheOptionsIsKeptByApplyAndDroppedByCancelOrEscape) {
  const struct {
    const char* leave;
    std::initializer_list<int> keys;
    bool kept;
  } cases[] = {
      {"Apply", {Down, Return}, true}, {"Cancel", {Down, Right, Return}, false}, {"Escape", {Escape}, false}};
  // From the name, entry 5, Down wraps to Apply (0), and Cancel is one Right further; Escape
  // leaves directly.
  for (const auto& c : cases) {
    Game g;
    g.probe().GameState.PlayerName = "Old";
    g.keys(kToOptions);
    g.keys({Up, Return});  // the name, and start editing
    ASSERT_TRUE(g.view().Menu.ActiveEdit->Focused());
    g.type("\xC2\xEE\xF0\xFB");  // "Воры"
    g.keys({Back});
    // Typed characters append to the old name, and Back removed the last of the four.
    EXPECT_EQ(g.view().Menu.ActiveEdit->Text, "Old\xC2\xEE\xF0") << c.leave;
    g.keys({Return});  // stop editing
    EXPECT_FALSE(g.view().Menu.ActiveEdit->Focused());
    g.type("x");  // not editing: not taken
    g.frames(1);
    g.keys(c.keys);
    EXPECT_EQ(g.state(), ScreenState::MainMenu) << c.leave;
    EXPECT_EQ(g.view().GameState.PlayerName, c.kept ? "Old\xC2\xEE\xF0" : "Old") << c.leave;
    EXPECT_EQ(g.folder.dir.read("Config.cfg").empty(), !c.kept)
        << c.leave << ": only Apply writes Config.cfg";
  }
}

TEST(MenuFlow, TheNameEditTakesTenOfTheFontsCharactersAndBackspaceOnlyWhileEditing) {
  Game g;
  g.keys(kToOptions);
  g.keys({Up, Back});  // not editing yet: nothing to delete
  g.keys({Return});
  // "абв", "xyz" (the font has no Latin letters: "чня", the Russian layout's on those keys),
  // then "гдеёжзийк": ten are taken.
  g.type("\xE0\xE1\xE2xyz\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA");
  g.frames(1);
  const std::string ten = "\xE0\xE1\xE2\xF7\xED\xFF\xE3\xE4\xE5\xB8";
  EXPECT_EQ(g.view().Menu.ActiveEdit->Text, ten);
  g.keys({Back, Back});
  // Two Backs while editing leave eight characters.
  EXPECT_EQ(g.view().Menu.ActiveEdit->Text, ten.substr(0, 8));
  g.keys({Down});  // leaving the edit ends editing
  EXPECT_FALSE(g.view().Menu.ActiveEdit->Focused());
  g.keys({Back});
  EXPECT_EQ(g.view().Menu.ActiveEdit->Text, ten.substr(0, 8));
}

TEST(MenuFlow, OptionSwitchesAndWhatApplyOrCancelMakeOfThem) {
  // Each path starts on Cancel (1). Down reaches full screen (2), music (3) or sound (4), and
  // Return toggles it; Up climbs back to Cancel, and Left from there is Apply. The host is asked
  // for a display mode only when Apply leaves full screen on. The menu music plays exactly when
  // MusicOn ends up set.
  const struct {
    const char* name;
    std::initializer_list<int> keys;  // from Cancel, ending on Apply or Cancel
    bool fullScreen, musicOn, soundOn;
    std::vector<bool> displayModes;
  } cases[] = {
      {"full screen on, Apply", {Down, Return, Up, Left, Return}, true, true, true, {true}},
      {"full screen twice, Apply", {Down, Return, Return, Up, Left, Return}, false, true, true, {}},
      {"full screen on, Cancel", {Down, Return, Up, Return}, false, true, true, {}},
      {"music off, Apply", {Down, Down, Return, Up, Up, Left, Return}, false, false, true, {}},
      {"sound off, Cancel", {Down, Down, Down, Return, Up, Up, Up, Return}, false, true, true, {}},
      {"sound off, Apply", {Down, Down, Down, Return, Up, Up, Up, Left, Return}, false, true, false, {}},
  };
  for (const auto& c : cases) {
    Game g;
    g.keys(kToOptions);
    g.keys(c.keys);
    const AppState& s = g.view().GameState;
    EXPECT_EQ(g.state(), ScreenState::MainMenu) << c.name;
    EXPECT_EQ(s.FullScreen, c.fullScreen) << c.name;
    EXPECT_EQ(s.AppliedFullScreen, c.fullScreen) << c.name;
    EXPECT_EQ(s.MusicOn, c.musicOn) << c.name;
    EXPECT_EQ(s.SoundOn, c.soundOn) << c.name;
    EXPECT_EQ(g.host.displayModes, c.displayModes) << c.name;
    EXPECT_EQ(g.view().Sound3D.ModList.Find("menumusic")->Playing(), c.musicOn) << c.name;
  }
}

TEST(MenuFlow, MusicSwitchedOnAndCancelledFallsSilentAgain) {
  Game g;
  g.probe().GameState.MusicOn = false;
  g.probe().Sound3D.ModList.Find("menumusic")->Stop();
  g.keys(kToOptions);
  // Turning music on starts it playing at once, before any Apply.
  g.keys({Down, Down, Return});
  EXPECT_TRUE(g.view().Sound3D.ModList.Find("menumusic")->Playing());
  // Escape cancels, so MusicOn returns to false and the music stops.
  g.keys({Escape});
  EXPECT_FALSE(g.view().GameState.MusicOn);
  EXPECT_FALSE(g.view().Sound3D.ModList.Find("menumusic")->Playing());
}

TEST(MenuFlow, TheSoundSwitchClicksOnlyWhenItTurnsTheSoundOn) {
  Game g;
  g.keys(kToOptions);
  const size_t before = g.view().Sounds.played().size();
  g.keys({Down, Down, Down});
  const size_t moves = g.view().Sounds.played().size();
  EXPECT_EQ(moves - before, 3u);  // "menumove" on each step
  // The first Return turns the sound off and plays nothing.
  g.keys({Return});
  EXPECT_EQ(g.view().Sounds.played().size(), moves);
  // The second Return turns the sound back on and plays "check".
  g.keys({Return});
  ASSERT_EQ(g.view().Sounds.played().size(), moves + 1);
  EXPECT_EQ(g.view().Sounds.played().back(), "check");
}

TEST(MenuFlow, ClearingTheTableAsksFirstAndLeavesTheFileAlone) {
  const struct {
    const char* answer;
    std::initializer_list<int> keys;
    bool cleared;
  } cases[] = {{"Yes", {Return}, true}, {"No", {Down, Return}, false}, {"Escape", {Escape}, false}};
  for (const auto& c : cases) {
    Game g;
    g.probe().GameState.HiScores[1] = {"1", "Eve", "99999"};
    g.keys(kToClearTable);
    ASSERT_EQ(g.state(), ScreenState::ClearTable);
    EXPECT_EQ(g.view().NkSprite1.Count(), 4) << "the table's panel and cursor stay under the dialog";
    g.keys(c.keys);
    EXPECT_EQ(g.state(), ScreenState::HiScores) << c.answer;
    EXPECT_EQ(g.view().GameState.HiScores[1].Name, c.cleared ? "Anonymous" : "Eve") << c.answer;
    // Back on the table, only its panel and cursor remain.
    EXPECT_EQ(g.view().NkSprite1.Count(), 2) << c.answer;
    // Clearing changes only the table the game holds; Config.cfg in the folder stays empty.
    EXPECT_TRUE(g.folder.dir.read("Config.cfg").empty()) << c.answer;
  }
}

TEST(MenuFlow, ExitYesLeavesThroughTheExitScreenAndTheWindowMayClose) {
  Game g;
  g.keys(kToExit);
  EXPECT_FALSE(g.form->FormCloseQuery());
  g.keys({Up, Return});
  EXPECT_EQ(g.state(), ScreenState::ExitScreen);
  // Yes makes exactly one close request, FormCloseQuery agrees, and the widget layer stops taking
  // input.
  EXPECT_EQ(g.host.closeRequests, 1);
  EXPECT_TRUE(g.form->FormCloseQuery());
  EXPECT_FALSE(g.view().NkGUI1.InputActive());
  g.probe().ShareScreen.Countdown = 3;  // a promotion screen still showing
  EXPECT_FALSE(g.form->FormCloseQuery());
  // Three frames run the countdown of 3 out, after which the close is allowed again.
  g.frames(3);
  EXPECT_TRUE(g.form->FormCloseQuery());
}

TEST(MenuFlow, TheWidgetLayerKeepsTheMouseAwayFromTheMenus) {
  Game g;
  g.keys(kToMainMenu);
  const TNkGUIComponent* start = g.view().Menu.MenuButtons[0];
  g.host.clock().advanceMs(20);
  g.form->mouseMove(start->X + 1, start->Y + 1);
  g.form->mouseDown(MouseButton::Left, start->X + 1, start->Y + 1);
  g.form->mouseUp(MouseButton::Left, start->X + 1, start->Y + 1);
  g.frames(1);
  // A mouse click on the start button's corner changes nothing: the state stays MainMenu and no
  // widget is hovered.
  EXPECT_EQ(g.state(), ScreenState::MainMenu);
  EXPECT_EQ(g.view().NkGUI1.Mouse.HoverID, 0);
}

}  // namespace
}  // namespace nk
