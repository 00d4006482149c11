#include "app/program/game_main.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/harness/input_recorder.h"
#include "app/harness/paths_report.h"
#include "app/harness/script_file.h"
#include "app/harness/script_player.h"
#include "app/harness/snapshot.h"
#include "app/program/command_line.h"
#include "app/program/game_loop.h"
#include "app/program/language_choice.h"
#include "app/program/run_settings.h"
#include "app/settings/config_file.h"
#include "app/window/form1.h"
#include "app/window/form_view.h"
#include "codec/cp1251.h"
#include "platform/environment.h"
#include "platform/file_layout.h"
#include "platform/files.h"
#include "platform/game_controllers.h"
#include "platform/headless_host.h"
#include "platform/memory_tuning.h"
#include "platform/problems.h"
#include "platform/random.h"
#include "platform/run_signals.h"
#include "platform/system_language.h"
#include "platform/utf8_path.h"
#include "platform/window_host.h"

namespace nk {
namespace {

constexpr int kClientWidth = 800, kClientHeight = 600;

std::string absolute(const std::string& path) {
  return path.empty() ? path : utf8Name(std::filesystem::absolute(utf8Path(path)));
}

FormOptions formOptions(const CommandLine& cl, Language language) {
  FormOptions o;
  o.language = language;
  o.seed = cl.seed;
  o.fullScreen = cl.fullScreen;
  o.startLevel = cl.level;
  o.scoreServer = cl.scoreServer.empty() ? environmentValue("NOKTURO_SCORE_SERVER") : cl.scoreServer;
  return o;
}

void keepConfig(TForm1& form) {
  try {
    form.SaveConfig();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nokturo: %s\n", e.what());
  }
}

struct RunEnd {
  int status = 0;
  int64_t lastPass = -1;
};

// The shown window's loop, until it closes or the run ends otherwise.
RunEnd playUntilTheEnd(TForm1& form, Host& host, const CommandLine& cl, const Script& script,
                       WindowEvents& input) {
  host.show();
  form.FormShow();
  ScriptPlayer player(script.events, host, form, input);
  GameLoop loop(
      host, input, [&player](int64_t pass) { player.before(pass); },
      [&](int64_t pass) {
        player.after(pass);
        // A snapshot asked for from outside goes where the run's last one will.
        if (takeSnapshotRequest() && !cl.dump.empty() && !writeSnapshot(form.view(), pass, cl.dump))
          std::fprintf(stderr, "nokturo: cannot write %s\n", cl.dump.c_str());
      });
  loop.run(cl.frames);
  if (loop.closed()) form.FormDestroy();
  // Asked to end from outside (a logout, say): the settings and scores are kept, at once and
  // without the exit path's follow-ups. A run of counted passes never writes them.
  if (!loop.closed() && quitSignalled() && !cl.frames) keepConfig(form);
  return {player.captureFailed() ? 1 : 0, loop.lastPass()};
}

int run(TForm1& form, Host& host, const CommandLine& cl, const Script& script, std::ostream* record) {
  host.application().setErrorReport([&host](const std::string& text) { host.showMessage(text, "Nokturo"); });
  setProblemReport([&host](const std::string& text) { host.showMessage(utf8ToCp1251(text), "Nokturo"); });
  std::optional<InputRecorder> recorder;
  // A frame timer first fires a frame after it starts, so input before the k-th game frame
  // belongs to pass k.
  if (record != nullptr)
    recorder.emplace(
        form, *record, [&form] { return form.frameTicks() + 1; }, *cl.seed, form.view().language);
  WindowEvents& input = recorder ? static_cast<WindowEvents&>(*recorder) : form;
  form.FormCreate();
  RunEnd end{.status = 1};
  if (form.picturesLoaded()) {
    end = playUntilTheEnd(form, host, cl, script, input);
  } else {
    // Without its pictures there is nothing to show: say which file, and end.
    host.showMessage("Nokturo cannot start without its pictures: " +
                         utf8ToCp1251(nativePath(form.unreadPictures())) + " is missing or damaged.",
                     "Nokturo");
  }
  if (!cl.dump.empty() && !writeSnapshot(form.view(), end.lastPass, cl.dump)) {
    std::fprintf(stderr, "nokturo: cannot write %s\n", cl.dump.c_str());
    end.status = 1;
  }
  setProblemReport(nullptr);
  return end.status;
}

// The game in the host the command line asks for: headless, or a real window.
int playOnHost(const CommandLine& cl, const Script& script, std::ostream* recordTo,
               const RunSettings& settings, Language language) {
  FormOptions options = formOptions(cl, language);
  settings.applyTo(options);
  if (cl.headless) {
    HeadlessHost host(kClientWidth, kClientHeight);
    if (script.playersKeys) host.setKeyMap(settings.keyMap());
    TForm1 form(host, options);
    return run(form, host, cl, script, recordTo);
  }
  WindowHost::Failure failure;
  auto window = WindowHost::create(settings.windowSetup("Nokturo", kClientWidth, kClientHeight), failure);
  if (!window && failure.noDevice) {
    std::fprintf(stderr, "nokturo: %s\n", failure.reason.c_str());
    showMessageWithoutWindow(failure.reason, "Error");
    showMessageWithoutWindow("This application will now exit.", "Error");
    return 1;
  }
  if (!window) {
    std::fprintf(
        stderr, "nokturo: %s.\nNo display to open the game's window on? Use --headless to run without one.\n",
        failure.reason.c_str());
    return 1;
  }
  if (script.playersKeys) window->setKeyMap(settings.keyMap());
  TForm1 form(*window, options);
  const int status = run(form, *window, cl, script, recordTo);
  settings.keepWindow(*window);
  return status;
}

}  // namespace

int gameMain(const std::vector<std::string>& args) {
  installRunSignals();
  returnLargeBlocksToTheSystem();
  auto parsed = parseCommandLine(args);
  if (auto* error = std::get_if<CommandLineError>(&parsed)) {
    std::fprintf(stderr, "nokturo: %s\n%s", error->message.c_str(), kUsage);
    return 2;
  }
  CommandLine cl = std::get<CommandLine>(parsed);
  if (cl.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("nokturo %s\n", NK_VERSION);
    return 0;
  }
  Script script;
  if (!cl.script.empty()) {
    auto loaded = loadScript(cl.script);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "nokturo: %s\n%s", error->c_str(), kUsage);
      return 2;
    }
    script = std::get<Script>(std::move(loaded));
  }
  if (!cl.seed) cl.seed = script.seed;
  cl.dump = absolute(cl.dump);
  std::ofstream record;
  if (!cl.record.empty()) {
    // A recording replays into the same game only with the same seed.
    if (!cl.seed) cl.seed = seedFromClock();
    record.open(utf8Path(cl.record), std::ios::binary | std::ios::trunc);
    if (!record) {
      std::fprintf(stderr, "nokturo: cannot write the recording %s\n", cl.record.c_str());
      return 1;
    }
  }
  if (!cl.workdir.empty() && !changeWorkingDirectory(cl.workdir)) {
    std::fprintf(stderr, "nokturo: cannot enter the folder %s\n", cl.workdir.c_str());
    return 1;
  }
  useFileLayout(
      chooseFileLayout(systemLayoutFacts(!cl.workdir.empty()),
                       {std::string(kConfigFile), std::string(kPadMappingFile), std::string(kSettingsFile)}));
  const RunSettings settings;
  // A recording replays in the edition it was made in.
  const LanguageChoice language =
      chooseLanguage(cl.language ? cl.language : script.language, settings.language(), systemLanguage());
  if (cl.printPaths) {
    std::fputs(pathsReport().c_str(), stdout);
    std::printf("language %s (%s)\n", std::string(languageCode(language.language)).c_str(),
                language.why.c_str());
    return 0;
  }
  if (!fileExists(kPictureLibrary))
    std::fprintf(stderr, "nokturo: no %s; --print-paths shows where the game looks for its files\n",
                 nativePath(kPictureLibrary).c_str());
  return playOnHost(cl, script, record.is_open() ? &record : nullptr, settings, language.language);
}

}  // namespace nk
