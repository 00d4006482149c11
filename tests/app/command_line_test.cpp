/*
 * Tests parseCommandLine, which returns either a CommandLine or a CommandLineError. It checks that
 * each option is read into its field, that unknown or malformed arguments are refused, and that
 * the later of two display switches wins.
 */
#include "app/program/command_line.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  auto parsed = parseCommandLine({"--workdir",
                                  "w",
                                  "--headless",
                                  "--seed",
                                  "42",
                                  "--script",
                                  "s.txt",
                                  "--record",
                                  "r.txt",
                                  "--frames",
                                  "240",
                                  "--dump",
                                  "d.json",
                                  "--level",
                                  "3",
                                  "--score-server",
                                  "http://127.0.0.1:1/",
                                  "--fullscreen",
                                  "--print-paths",
                                  "--language",
                                  "en"});
  // Asserted first, so the std::get below cannot throw.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const auto& cl = std::get<CommandLine>(parsed);
  EXPECT_EQ(cl.workdir, "w");
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.seed, 42u);
  EXPECT_EQ(cl.script, "s.txt");
  EXPECT_EQ(cl.record, "r.txt");
  EXPECT_EQ(cl.frames, 240);
  EXPECT_EQ(cl.dump, "d.json");
  EXPECT_EQ(cl.level, 3);
  EXPECT_EQ(cl.scoreServer, "http://127.0.0.1:1/");
  EXPECT_EQ(cl.fullScreen, true);
  EXPECT_TRUE(cl.printPaths);
  EXPECT_EQ(cl.language, Language::English);
  // Without --language the field stays nullopt rather than taking a default language.
  EXPECT_EQ(std::get<CommandLine>(parseCommandLine({})).language, std::nullopt);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // The cases cover an option missing its value, a non-number, a negative frame count, levels 0
  // and 7, an empty dump name, a word without dashes, trailing letters after a number and an
  // unknown language code.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},           {"--seed"},           {"--seed", "x"}, {"--frames", "-1"}, {"--level", "7"},
      {"--level", "0"},      {"--workdir"},        {"--dump", ""},  {"--record"},       {"headless"},
      {"--frames", "12abc"}, {"--language", "de"}, {"--language"},
  };
  for (const auto& args : cases) {
    // args[0] names the failing case in the message.
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(parseCommandLine(args))) << args[0];
  }
}

TEST(CommandLine, LastDisplayModeWins) {
  // --windowed after --fullscreen turns full screen off again.
  auto parsed = parseCommandLine({"--fullscreen", "--windowed"});
  EXPECT_EQ(std::get<CommandLine>(parsed).fullScreen, false);
}

}  // namespace
}  // namespace nk
