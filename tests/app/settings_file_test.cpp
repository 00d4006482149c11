/*
 * Tests settings.ini handling: readSettingsText parses key=value lines into PlayerSettings plus
 * problem messages naming file and line, makeKeyMap turns key lines into a KeyMap and refuses bad
 * ones, settingsText writes settings back over the old text, and loadSettingsFile decides whether
 * the file may be written. The summary helper flattens settings into one string so whole results
 * compare at once.
 */
#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_layout.h"
#include "platform/keys.h"
#include "temp_dir.h"

namespace nk {
namespace {

// The settings in a line of words, to compare whole.
std::string summary(const PlayerSettings& s) {
  // Fields appear in a fixed order and optional ones only when set, so two summaries are equal
  // exactly when every printed field is.
  std::string out = s.scaling == Scaling::Sharp ? "sharp" : "smooth";
  out += " music " + std::to_string(s.musicVolume) + " effects " + std::to_string(s.effectsVolume);
  if (s.window) {
    out += " window " + std::to_string(s.window->x) + "," + std::to_string(s.window->y) + " " +
           std::to_string(s.window->width) + "x" + std::to_string(s.window->height);
  }
  if (s.maximised) out += " maximised";
  if (s.language) out += " language " + std::string(languageCode(*s.language));
  for (const KeyLine& key : s.keys)
    out += " key " + std::to_string(key.gameKey) + "=" + key.name + "@" + std::to_string(key.line);
  return out;
}

// The summary of the defaults: sharp scaling, music 100, effects 20, and no window, language or
// keys.
constexpr const char* kDefaults = "sharp music 100 effects 20";

// Each line is trimmed around '=' and of a trailing CR; a window place is kept only with x and y,
// an empty key line is dropped, unknown names are accepted silently, and a name given twice keeps
// its first value.
TEST(SettingsFile, EachLineGivesWhatItSays) {
  const struct {
    const char* text;
    std::string settings;
    // Problems read "settings.ini line N: ...; the line is ignored", with N counted from 1, blank
    // lines included.
    std::string problem;  // the first problem named, if any
  } cases[] = {
      {"", kDefaults, ""},
      {"# a comment\n; another\n\n   \n", kDefaults, ""},
      {"scaling=smooth\n", "smooth music 100 effects 20", ""},
      {"  scaling =  sharp  \r\n", kDefaults, ""},
      {"music.volume=40\neffects.volume=0", "sharp music 40 effects 0", ""},
      {"window.x=-10\nwindow.y=20\nwindow.width=1700\nwindow.height=1300\nwindow.maximised=true",
       "sharp music 100 effects 20 window -10,20 1700x1300 maximised", ""},
      {"window.width=1700\nwindow.height=1300", kDefaults, ""},  // no place: the first start's
      {"key.right=D\nkey.use=Left Shift\nkey.left=",
       "sharp music 100 effects 20 key 39=D@1 key 17=Left Shift@2", ""},
      {"key.jump=Space\ncolour=blue", kDefaults, ""},  // kept for whoever wrote them
      {"language=en", "sharp music 100 effects 20 language en", ""},
      {"language = ru", "sharp music 100 effects 20 language ru", ""},
      // Damaged lines: named and ignored.
      {"scaling=blurry", kDefaults,
       "settings.ini line 1: scaling is sharp or smooth, not \"blurry\"; the line is ignored"},
      {"\nmusic.volume=101", kDefaults,
       "settings.ini line 2: music.volume takes a whole number 0..100, not \"101\"; the line is ignored"},
      {"effects.volume=ten", kDefaults,
       "settings.ini line 1: effects.volume takes a whole number 0..100, not \"ten\"; the line is ignored"},
      {"window.width=0", kDefaults,
       "settings.ini line 1: window.width takes a whole number 1..100000, not \"0\"; the line is ignored"},
      {"window.maximised=yes", kDefaults,
       "settings.ini line 1: window.maximised is true or false, not \"yes\"; the line is ignored"},
      {"language=english", kDefaults,
       "settings.ini line 1: language is ru or en, not \"english\"; the line is ignored"},
      {"full screen", kDefaults, "settings.ini line 1: not key=value; the line is ignored"},
      {"[window]", kDefaults, "settings.ini line 1: not key=value; the line is ignored"},
      {" = 5", kDefaults, "settings.ini line 1: not key=value; the line is ignored"},
      {"music.volume=40\nmusic.volume=50", "sharp music 40 effects 20",
       "settings.ini line 2: music.volume is set on line 1 already; the line is ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsRead read = readSettingsText(c.text);
    EXPECT_EQ(summary(read.settings), c.settings);
    if (c.problem.empty()) {
      // The streamed message is evaluated only when the expectation fails, that is when problems
      // is not empty, so front() is never called on an empty vector.
      EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    } else {
      ASSERT_FALSE(read.problems.empty());
      EXPECT_EQ(read.problems.front(), c.problem);
    }
  }
}

TEST(SettingsFile, AKeyGivenTwiceOrOneTheGameKeepsIsRefusedByItsLine) {
  const SettingsRead read = readSettingsText(
      "key.left=A\nkey.right=a\nkey.take=Return\nkey.use=No Such Key\nkey.up=W\nkey.pause=F11\n");
  std::vector<std::string> problems;
  const KeyMap keys = makeKeyMap(read.settings.keys, problems);
  // gameKey maps A to Left and W to Up, while Return and F11 still map to themselves.
  EXPECT_EQ(keys.gameKey('A', 'A'), vk::Left);
  EXPECT_EQ(keys.gameKey('W', 'W'), vk::Up);
  EXPECT_EQ(keys.gameKey(vk::Return, vk::Return), vk::Return);
  EXPECT_EQ(keys.gameKey(vk::F11, vk::F11), vk::F11);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "settings.ini line 2: \"a\" is key.left already (line 1); key.right is not given it",
                "settings.ini line 3: the game keeps \"Return\" for itself; key.take is not given it",
                "settings.ini line 4: \"No Such Key\" is no key the game knows; key.use is not given it",
                "settings.ini line 6: the game keeps \"F11\" for itself; key.pause is not given it",
            }));
}

// The first window.width line takes the new value while the later duplicate stays as written;
// comments, unknown and broken lines stay too, and every setting not yet in the text is appended
// in a fixed order.
TEST(SettingsFile, WritingBackKeepsThePlayersLinesAndSetsTheGamesValues) {
  PlayerSettings now = readSettingsText("").settings;
  now.window = WindowFrame{40, 30, 1700, 1300};
  now.scaling = Scaling::Smooth;
  const std::string old =
      "# mine\n"
      "window.width=800\n"
      "language=ru\n"
      "broken line\n"
      "key.right=D\n"
      "window.width=900\n";
  EXPECT_EQ(settingsText(old, now),
            "# mine\n"
            "window.width=1700\n"
            "language=ru\n"
            "broken line\n"
            "key.right=D\n"
            "window.width=900\n"
            "scaling=smooth\n"
            "music.volume=100\n"
            "effects.volume=20\n"
            "window.x=40\n"
            "window.y=30\n"
            "window.height=1300\n"
            "window.maximised=false\n");
  // A file written with CR LF keeps them.
  EXPECT_EQ(settingsText("scaling=sharp\r\n", readSettingsText("").settings),
            "scaling=sharp\r\nmusic.volume=100\r\neffects.volume=20\r\n");
}

// A new file begins with a header comment and, read back, gives the same settings with no
// problems.
TEST(SettingsFile, ANewFileSaysWhatItHoldsAndReadsBackTheSame) {
  PlayerSettings now = readSettingsText("").settings;
  now.window = WindowFrame{-5, 7, 1600, 1200};
  now.maximised = true;
  now.musicVolume = 35;
  const std::string text = settingsText("", now);
  EXPECT_EQ(text.rfind("# Nokturo's own settings", 0), 0u) << text;
  const SettingsRead read = readSettingsText(text);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(summary(read.settings), summary(now));
}

TEST(SettingsFile, AFileTooDamagedToReadWholeIsNeverWrittenOver) {
  test::TempDir dir;
  useFileLayout({});
  const std::string path = dir.file("settings.ini");
  // A valid first line followed by 70 KiB of 'x': what could be read is used, but the file is
  // marked not writable so it is not written over.
  dir.write("settings.ini", "scaling=smooth\n" + std::string(70 * 1024, 'x'));
  SettingsFile file = loadSettingsFile(path);
  EXPECT_FALSE(file.writable);
  EXPECT_EQ(file.read.settings.scaling, Scaling::Smooth);
  EXPECT_FALSE(file.read.problems.empty());

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // a folder of that name cannot be read
  // A folder in the file's place yields one problem, the defaults and no writing.
  file = loadSettingsFile(path);
  EXPECT_FALSE(file.writable);
  EXPECT_EQ(file.read.problems,
            (std::vector<std::string>{"settings.ini cannot be read; the defaults are used"}));

  // A missing file may be created.
  EXPECT_TRUE(loadSettingsFile(dir.file("missing.ini")).writable);
}

}  // namespace
}  // namespace nk
