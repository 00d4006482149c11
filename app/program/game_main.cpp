#include "app/program/game_main.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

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
#include "platform/outside_requests.h"
#include "platform/pass_runner.h"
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

FormOptions optionsFor(const CommandLine& cl, const RunSettings& settings, Language language) {
  FormOptions options = formOptions(cl, language);
  settings.applyTo(options);
  return options;
}

void keepConfig(TForm1& form) {
  try {
    form.SaveConfig();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nokturo: %s\n", e.what());
  }
}

// A run of the game and everything it holds, alive until the run ends: in a browser that is long
// after gameMain has returned.
struct Session {
  Session(std::unique_ptr<Host> h, WindowHost* w, RunSettings rs, Language language, CommandLine c, Script s,
          std::unique_ptr<std::ofstream> r)
      : cl(std::move(c)),
        script(std::move(s)),
        record(std::move(r)),
        host(std::move(h)),
        window(w),
        settings(std::move(rs)),
        form(*host, optionsFor(cl, settings, language)) {}

  CommandLine cl;
  Script script;
  std::unique_ptr<std::ofstream> record;
  std::unique_ptr<Host> host;
  WindowHost* window;  // the host, when it is a window
  RunSettings settings;
  TForm1 form;
  std::optional<InputRecorder> recorder;
  std::optional<ScriptPlayer> player;
  std::optional<GameLoop> loop;
};

// The run's end: the window's shutdown when it closed, the last snapshot; the exit status.
int finish(Session& s) {
  int status = 1;
  if (s.loop) {
    if (s.loop->closed()) s.form.FormDestroy();
    // Asked to end from outside (a logout, say): the settings and scores are kept, at once and
    // without the exit path's follow-ups. A run of counted passes never writes them.
    if (!s.loop->closed() && quitSignalled() && !s.cl.frames) keepConfig(s.form);
    status = s.player->captureFailed() ? 1 : 0;
  }
  const int64_t lastPass = s.loop ? s.loop->lastPass() : -1;
  if (!s.cl.dump.empty() && !writeSnapshot(s.form.view(), lastPass, s.cl.dump)) {
    std::fprintf(stderr, "nokturo: cannot write %s\n", s.cl.dump.c_str());
    status = 1;
  }
  setProblemReport(nullptr);
  // Whoever reads snapshots at any moment still reads the run's last one.
  offerSnapshot([last = snapshotText(s.form.view(), lastPass)] { return last; });
  offerSave(nullptr);
  if (s.window != nullptr) s.settings.keepWindow(*s.window);
  return status;
}

int run(const std::shared_ptr<Session>& session) {
  Session& s = *session;
  Host& host = *s.host;
  host.application().setErrorReport([&host](const std::string& text) { host.showMessage(text, "Nokturo"); });
  setProblemReport([&host](const std::string& text) { host.showMessage(utf8ToCp1251(text), "Nokturo"); });
  // A frame timer first fires a frame after it starts, so input before the k-th game frame
  // belongs to pass k.
  if (s.record)
    s.recorder.emplace(
        s.form, *s.record, [&s] { return s.form.frameTicks() + 1; }, *s.cl.seed, s.form.view().language);
  WindowEvents& input = s.recorder ? static_cast<WindowEvents&>(*s.recorder) : s.form;
  s.form.FormCreate();
  if (!s.form.picturesLoaded()) {
    // Without its pictures there is nothing to show: say which file, and end.
    host.showMessage("Nokturo cannot start without its pictures: " +
                         utf8ToCp1251(nativePath(s.form.unreadPictures())) + " is missing or damaged.",
                     "Nokturo");
    return finish(s);
  }
  host.show();
  s.form.FormShow();
  s.player.emplace(s.script.events, host, s.form, input);
  s.loop.emplace(
      host, input, [&s](int64_t pass) { s.player->before(pass); },
      [&s](int64_t pass) {
        s.player->after(pass);
        // A snapshot asked for from outside goes where the run's last one will.
        if (takeSnapshotRequest() && !s.cl.dump.empty() && !writeSnapshot(s.form.view(), pass, s.cl.dump))
          std::fprintf(stderr, "nokturo: cannot write %s\n", s.cl.dump.c_str());
      });
  offerSnapshot([&s] { return snapshotText(s.form.view(), s.loop->lastPass()); });
  // A page is left without its close box: its settings and scores are saved as the close saves them.
  offerSave([&s] { s.form.FormClose(); });
  return runPasses({.pass = [session] { return session->loop->pass(session->cl.frames); },
                    .over = [session] { return finish(*session); },
                    .virtualFrames = s.cl.headless ? &host.device() : nullptr});
}

// The game in the host the command line asks for: headless, or a real window.
int playOnHost(const CommandLine& cl, Script script, std::unique_ptr<std::ofstream> record,
               RunSettings settings, Language language) {
  if (cl.headless) {
    auto host = std::make_unique<HeadlessHost>(kClientWidth, kClientHeight);
    if (script.playersKeys) host->setKeyMap(settings.keyMap());
    return run(std::make_shared<Session>(std::move(host), nullptr, std::move(settings), language, cl,
                                         std::move(script), std::move(record)));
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
  WindowHost* shown = window.get();
  return run(std::make_shared<Session>(std::move(window), shown, std::move(settings), language, cl,
                                       std::move(script), std::move(record)));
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
  std::unique_ptr<std::ofstream> record;
  if (!cl.record.empty()) {
    // A recording replays into the same game only with the same seed.
    if (!cl.seed) cl.seed = seedFromClock();
    record = std::make_unique<std::ofstream>(utf8Path(cl.record), std::ios::binary | std::ios::trunc);
    if (!*record) {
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
  RunSettings settings;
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
  return playOnHost(cl, std::move(script), std::move(record), std::move(settings), language.language);
}

}  // namespace nk
