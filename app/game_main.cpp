/*
 * Turns the command line into a running game. gameMain parses the arguments and answers help and
 * version at once. It loads any script, settles the seed and the dump path, opens any recording
 * and enters the working folder, then picks the file layout, which --print-paths reports.
 * playOnHost then builds a headless host or a real window with a TForm1 on it. run routes the
 * host's reports, wraps the form's input in an InputRecorder when recording, drives the loop and
 * writes the final snapshot. The exit status is 2 for a bad command line or script, 1 for a failed
 * host or write, and 0 otherwise.
 */
#include "app/game_main.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/config_file.h"
#include "app/form1.h"
#include "app/form_view.h"
#include "app/headless_run.h"
#include "app/input_recorder.h"
#include "app/paths_report.h"
#include "app/script_file.h"
#include "app/snapshot.h"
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
#include "platform/utf8_path.h"
#include "platform/window_host.h"

namespace nk {
namespace {

// The size both kinds of host are created with.
constexpr int kClientWidth = 800, kClientHeight = 600;

// Resolves against the current folder at the time of the call and keeps an empty path empty, so
// that no dump stays no dump. gameMain calls it before entering --workdir, so a relative dump path
// names a file under the folder the game was started in.
std::string absolute(const std::string& path) {
  return path.empty() ? path : utf8Name(std::filesystem::absolute(utf8Path(path)));
}

FormOptions formOptions(const CommandLine& cl) {
  FormOptions o;
  o.seed = cl.seed;
  o.fullScreen = cl.fullScreen;
  o.startLevel = cl.level;
  // An empty --score-server falls back to the environment variable.
  o.scoreServer = cl.scoreServer.empty() ? environmentValue("NOKTURO_SCORE_SERVER") : cl.scoreServer;
  return o;
}

// Returns the exit status. headless is the same object as host for a headless run and null
// otherwise; when it is null the other branch casts host down to WindowHost.
int run(TForm1& form, Host& host, HeadlessHost* headless, const CommandLine& cl,
        const std::vector<ScriptEvent>& script, std::ostream* record) {
  host.application().setErrorReport([&host](const std::string& text) { host.showMessage(text, "Nokturo"); });
  // Problem reports arrive as UTF-8 and are converted to Windows-1251 before they are shown, while
  // the application's error text is passed on as it is.
  setProblemReport([&host](const std::string& text) { host.showMessage(utf8ToCp1251(text), "Nokturo"); });
  std::optional<InputRecorder> recorder;
  // A frame timer first fires a frame after it starts, so input before the k-th game frame
  // belongs to pass k.
  if (record != nullptr)
    recorder.emplace(
        form, *record, [&form] { return form.frameTicks() + 1; }, *cl.seed);
  // With a recorder each event is written down and then passed on to the form; without one it goes
  // to the form directly. The cast gives both arms of the conditional the same type.
  WindowEvents& input = recorder ? static_cast<WindowEvents&>(*recorder) : form;
  // A snapshot asked for from outside goes where the run's last one will.
  const auto afterPass = [&form, &cl](int64_t pass) {
    // takeSnapshotRequest is called first, so a pending request is used up even when there is no
    // dump path.
    if (!takeSnapshotRequest() || cl.dump.empty()) return;
    if (!writeSnapshot(form.view(), pass, cl.dump))
      std::fprintf(stderr, "nokturo: cannot write %s\n", cl.dump.c_str());
  };
  // FormCreate runs before any host is shown; in the window branch FormShow follows the window's
  // show.
  form.FormCreate();
  bool closed = false;
  int64_t lastFrame = 0;
  int status = 0;
  if (headless != nullptr) {
    form.FormShow();
    const HeadlessResult r = runHeadless(form, input, *headless, script, cl.frames, afterPass);
    closed = r.closed;
    lastFrame = r.lastFrame;
    // Here only a failed script screenshot or dump fails the run; a failed final dump below sets
    // the status too.
    status = r.captureFailed ? 1 : 0;
  } else {
    auto& window = static_cast<WindowHost&>(host);
    window.show();
    form.FormShow();
    const WindowHost::RunEnd end = window.run(input, cl.frames, afterPass);
    closed = end.closed;
    lastFrame = end.lastPass;
  }
  // FormDestroy runs only when the loop ended by closing; the final dump is written after it in
  // that case.
  if (closed) form.FormDestroy();
  // The last snapshot carries the last pass the loop ran and overwrites any taken mid-run at the
  // same path.
  if (!cl.dump.empty() && !writeSnapshot(form.view(), lastFrame, cl.dump)) {
    std::fprintf(stderr, "nokturo: cannot write %s\n", cl.dump.c_str());
    status = 1;
  }
  // Clears the hook that captures this host, which lives only as long as playOnHost.
  setProblemReport(nullptr);
  return status;
}

// The game in the host the command line asks for: headless, or a real window.
int playOnHost(const CommandLine& cl, const Script& script, std::ostream* recordTo) {
  if (cl.headless) {
    HeadlessHost host(kClientWidth, kClientHeight);
    TForm1 form(host, formOptions(cl));
    return run(form, host, &host, cl, script.events, recordTo);
  }
  WindowHost::Failure failure;
  auto window = WindowHost::create("Nokturo", kClientWidth, kClientHeight, failure);
  // A missing device is reported in two system message boxes as well as on stderr; any other
  // failure only on stderr, with a hint about --headless.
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
  TForm1 form(*window, formOptions(cl));
  return run(form, *window, nullptr, cl, script.events, recordTo);
}

}  // namespace

// The order matters: the dump path is made absolute before the working folder changes, and the
// layout is chosen after that change, told whether --workdir was given.
int gameMain(const std::vector<std::string>& args) {
  installRunSignals();
  returnLargeBlocksToTheSystem();
  auto parsed = parseCommandLine(args);
  // A bad command line prints its message and then the usage text.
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
  // --seed wins over the script's seed line; both may be absent.
  if (!cl.seed) cl.seed = script.seed;
  cl.dump = absolute(cl.dump);
  std::ofstream record;
  if (!cl.record.empty()) {
    // A recording replays into the same game only with the same seed.
    if (!cl.seed) cl.seed = seedFromClock();
    // Truncates any earlier recording; binary mode keeps the line ends as plain newlines on every
    // system.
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
  useFileLayout(chooseFileLayout(systemLayoutFacts(!cl.workdir.empty()),
                                 {std::string(kConfigFile), std::string(kPadMappingFile)}));
  if (cl.printPaths) {
    std::fputs(pathsReport().c_str(), stdout);
    return 0;
  }
  // A missing data file only warns and the game still starts; the message shows the path in this
  // system's form.
  if (!fileExists("Data\\data.oil"))
    std::fprintf(stderr, "nokturo: no %s; --print-paths shows where the game looks for its files\n",
                 nativePath("Data\\data.oil").c_str());
  // The stream is passed only when a recording was opened.
  return playOnHost(cl, script, record.is_open() ? &record : nullptr);
}

}  // namespace nk
