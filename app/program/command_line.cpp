/*
 * Turns the program's arguments into a CommandLine, or into a CommandLineError whose message
 * gameMain prints before the usage text. CLI11 binds each option to a field of the result and
 * checks values as they are parsed. Two things are read back after the parse: the order of the
 * display-mode flags, and whether --language was given.
 */
#include "app/program/command_line.h"

#include <utility>

#include <CLI/CLI.hpp>

namespace nk {

const char* const kUsage =
    "usage: nokturo [--workdir DIR] [--headless] [--seed N] [--script FILE] [--record FILE] [--frames N]\n"
    "               [--dump FILE] [--level N] [--score-server URL] [--windowed | --fullscreen]\n"
    "               [--language ru|en] [--print-paths] [--version] [--help]\n"
    "\n"
    "  --workdir DIR        play the game folder DIR (it holds Config.cfg, Data/, Sounds/ ...)\n"
    "  --headless           no window and no sound; a virtual clock of 120 passes a second\n"
    "  --seed N             seed the random generator with N instead of the clock\n"
    "  --script FILE        timed input, one command a line (see docs/harness.md)\n"
    "  --record FILE        write this session's input as a script that --script replays\n"
    "  --frames N           end the run after N passes (Config.cfg is not written)\n"
    "  --dump FILE          write the state snapshot (JSON) when the run ends\n"
    "  --level N            start straight into a new game on level N (1..6)\n"
    "  --score-server URL   use URL as the online score server\n"
    "  --windowed, --fullscreen   override the display mode of Config.cfg\n"
    "  --language ru|en     play the Russian or the English edition, whatever the system's language\n"
    "  --print-paths        say where the game finds its files and keeps Config.cfg, and exit\n"
    "  --version            print the version and exit\n"
    "  --help               print this text and exit\n";

std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  CLI::App app("nokturo");
  // The usage text is ours; --help only asks for it. An option given twice takes the later value.
  app.set_help_flag();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // An empty value such as --dump= is refused, because an empty string in these fields is how the
  // rest of the program tells that the option was not given. CLI11 takes the empty string returned
  // here as a pass.
  const CLI::Validator given([](const std::string& value) { return value.empty() ? "needs a value" : ""; },
                             "");
  for (auto [name, text] : {std::pair{"--workdir", &cl.workdir},
                            {"--script", &cl.script},
                            {"--record", &cl.record},
                            {"--dump", &cl.dump},
                            {"--score-server", &cl.scoreServer}}) {
    app.add_option(name, *text)->check(given);
  }
  app.add_option("--seed", cl.seed);
  // --frames 0 is accepted; GameLoop then ends the run before its first pass.
  app.add_option("--frames", cl.frames)->check(CLI::NonNegativeNumber);
  app.add_option("--level", cl.level)->check(CLI::Range(1, 6));
  std::string language;
  const CLI::Option* languageOption =
      app.add_option("--language", language)->check(CLI::IsMember({"ru", "en"}));
  app.add_flag("--headless", cl.headless);
  app.add_flag("--print-paths", cl.printPaths);
  app.add_flag("--version", cl.version);
  // With the built-in help flag removed, -h and --help only set cl.help and do not interrupt the
  // parse.
  app.add_flag("-h,--help", cl.help);
  // The two display flags set no field; only their places in parse_order below count.
  const CLI::Option* fullScreen = app.add_flag("--fullscreen");
  const CLI::Option* windowed = app.add_flag("--windowed");
  // CLI11 takes the words last first.
  std::vector<std::string> words(args.rbegin(), args.rend());
  try {
    app.parse(words);
  } catch (const CLI::ExtrasError&) {
    // A word that matches no option makes CLI11 throw ExtrasError, and the message names a word it
    // left unparsed.
    return CommandLineError{"unknown option: " + app.remaining().front()};
  } catch (const CLI::ParseError& e) {
    // Bad values, out-of-range numbers and missing values all end here with CLI11's own message.
    return CommandLineError{e.what()};
  }
  // The later of the two display modes wins.
  for (const CLI::Option* option : app.parse_order()) {
    if (option == fullScreen) cl.fullScreen = true;
    if (option == windowed) cl.fullScreen = false;
  }
  // Only a given --language sets the field, so chooseLanguage can fall back to settings.ini and
  // then the system.
  if (languageOption->count() > 0) cl.language = languageOfCode(language);
  return cl;
}

}  // namespace nk
