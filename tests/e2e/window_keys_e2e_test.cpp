// The window's own keys and the player's settings, in the real game, headless: F11 switches full
// screen from any screen as the options do and keeps the choice, looking away pauses play only,
// settings.ini's volumes and its damaged lines.
#include <gtest/gtest.h>

#include <fstream>

#include "config_letters.h"
#include "game_run.h"

namespace nk::e2e {
namespace {

struct Played {
  nlohmann::json snapshot;
  std::string stderrText;
};

// Runs the game on the script for that many passes: its last snapshot and what it said.
Played play(const std::filesystem::path& dir, const std::string& script, int passes = 60,
            const std::vector<std::string>& extra = {}) {
  std::ofstream(dir / "input.txt") << script;
  std::vector<std::string> args = {
      "--headless",           "--seed", "5",     "--script", "input.txt", "--frames",
      std::to_string(passes), "--dump", "s.json"};
  args.insert(args.end(), extra.begin(), extra.end());
  const GameRun run = runGame(args, dir);
  EXPECT_EQ(run.status, 0) << run.stderrText;
  return {readJson(dir / "s.json"), run.stderrText};
}

std::string firstLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  return line;
}

const std::string kTrue = configLetters("true") + "\r", kFalse = configLetters("false") + "\r";

// With --level 2 and Enter on its first pass, the intro hands over to play by pass 830.
const std::string kPlay = "1 tap Enter\n";
constexpr int kPlaying = 850;
std::string at(int pass, const std::string& command) { return std::to_string(pass) + " " + command + "\n"; }

TEST(WindowKeysE2e, F11SwitchesFullScreenOnAnyScreenAndTheChoiceStays) {
  const struct {
    const char* where;
    std::string script;
    ScreenState screen;
  } cases[] = {
      {"title", "2 tap F11\n", ScreenState::Title},
      {"main menu", "0 tap Space\n5 tap F11\n", ScreenState::MainMenu},
      {"play", kPlay + at(kPlaying, "tap F11"), ScreenState::Play},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const auto dir = gameDir(std::string("f11-") + c.where);
    const std::vector<std::string> level =
        c.screen == ScreenState::Play ? std::vector<std::string>{"--level", "2"} : std::vector<std::string>{};
    const auto on = play(dir, c.script, kPlaying + 20, level).snapshot;
    EXPECT_EQ(on["ScreenState"], c.screen) << "F11 is no key to the screen";
    EXPECT_EQ(on["FullScreen"], true);
    EXPECT_EQ(on["AppliedFullScreen"], true);
    EXPECT_EQ(firstLine(dir / "Config.cfg"), kTrue);
    // The next start is in full screen; F11 goes back to the window, and that stays too.
    const auto off = play(dir, c.script, kPlaying + 20, level).snapshot;
    EXPECT_EQ(off["FullScreen"], false);
    EXPECT_EQ(off["AppliedFullScreen"], false);
    EXPECT_EQ(firstLine(dir / "Config.cfg"), kFalse);
  }
}

// Switched on and off again, Config.cfg is the very file the exit path writes for a game whose
// choices never changed.
TEST(WindowKeysE2e, Config_cfgIsByteForByteTheSameForTheSameChoices) {
  const auto leave = "0 tap Space\n5 tap Escape\n10 tap Up\n15 tap Enter\n";
  const auto plain = gameDir("f11-plain");
  play(plain, leave);
  const auto switched = gameDir("f11-switched");
  play(switched, std::string("0 tap F11\n1 tap F11\n") + leave);
  EXPECT_EQ(readText(switched / "Config.cfg"), readText(plain / "Config.cfg"));
}

TEST(WindowKeysE2e, InTheOptionsTheSwitchShowsTheModeAndOnlyFullScreenIsKeptUnapplied) {
  const auto dir = gameDir("f11-options");
  // Options; Down twice to the music switch, which Enter turns off; F11; a look before Escape.
  const std::string options =
      "0 tap Space\n5 tap Down\n10 tap Enter\n15 tap Down\n20 tap Down\n25 tap Enter\n";
  const auto s = play(dir, options + "30 tap F11\n", 40).snapshot;
  ASSERT_EQ(s["ScreenState"], ScreenState::Options);
  EXPECT_EQ(s["FullScreen"], true);
  EXPECT_EQ(s["MusicOn"], false);
  EXPECT_EQ(s["widgets"][2]["image"], "b_on");  // the full-screen switch
  EXPECT_EQ(s["widgets"][3]["image"], "b_off");
  std::ifstream config(dir / "Config.cfg", std::ios::binary);
  std::string full, music;
  std::getline(config, full);
  std::getline(config, music);
  EXPECT_EQ(full, kTrue);
  EXPECT_EQ(music, kTrue) << "the music switch counts once applied";
  // Cancel keeps the mode the window is in, and throws the music switch away.
  const auto cancelled = play(dir, options + "30 tap F11\n35 tap Escape\n", 45).snapshot;
  EXPECT_EQ(cancelled["ScreenState"], ScreenState::MainMenu);
  EXPECT_EQ(cancelled["FullScreen"], false);  // switched back from the stored full screen
  EXPECT_EQ(cancelled["AppliedFullScreen"], false);
  EXPECT_EQ(cancelled["MusicOn"], true);
}

TEST(WindowKeysE2e, LookingAwayPausesPlayAndNothingElse) {
  const struct {
    const char* where;
    std::string script;
    std::vector<std::string> args;
    ScreenState screen;
  } cases[] = {
      {"title", "2 unfocus\n", {}, ScreenState::Title},
      {"main menu", "0 tap Space\n5 unfocus\n", {}, ScreenState::MainMenu},
      {"level intro", "0 unfocus\n", {"--level", "2"}, ScreenState::LevelIntro},
      {"play", kPlay + at(kPlaying, "unfocus"), {"--level", "2"}, ScreenState::Pause},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const auto dir = gameDir(std::string("away-") + c.where);
    const auto s = play(dir, c.script, kPlaying + 20, c.args).snapshot;
    EXPECT_EQ(s["ScreenState"], c.screen);
    if (c.screen == ScreenState::Pause) {
      EXPECT_EQ(s["timers"]["clock"], false);
    }
  }
  // P goes on from the pause, as it always does.
  const auto dir = gameDir("away-and-back");
  const auto s =
      play(dir, kPlay + at(kPlaying, "unfocus") + at(kPlaying + 10, "tap P"), kPlaying + 20, {"--level", "2"})
          .snapshot;
  EXPECT_EQ(s["ScreenState"], ScreenState::Play);
  EXPECT_EQ(s["timers"]["clock"], true);
}

TEST(WindowKeysE2e, SettingsGiveTheVolumesAndTheirDamagedLinesAreNamed) {
  const auto dir = gameDir("settings");
  std::ofstream(dir / "settings.ini") << "# mine\nmusic.volume=40\neffects.volume=70\nloud\n"
                                         "key.left=D\nkey.right=d\nscaling=crisp\n";
  const Played run = play(dir, "", 5);
  EXPECT_EQ(run.snapshot["volumes"], (nlohmann::json{{"music", 40}, {"effects", 70}}));
  for (const char* named :
       {"settings.ini line 4: not key=value", "settings.ini line 6: \"d\" is key.left already",
        "settings.ini line 7: scaling is sharp or smooth"}) {
    EXPECT_NE(run.stderrText.find(named), std::string::npos) << named << " in\n" << run.stderrText;
  }
  EXPECT_EQ(play(gameDir("no-settings"), "", 5).snapshot["volumes"],
            (nlohmann::json{{"music", 100}, {"effects", 20}}));
  // A headless run has no window to remember: the file stays as the player wrote it.
  EXPECT_EQ(readText(dir / "settings.ini"),
            "# mine\nmusic.volume=40\neffects.volume=70\nloud\n"
            "key.left=D\nkey.right=d\nscaling=crisp\n");
}

}  // namespace
}  // namespace nk::e2e
