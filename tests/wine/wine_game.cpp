/*
 * Finds the Windows build and its packages, and runs its programs under wine64 in Wine prefixes
 * that the script NK_WINE_PREFIX_SCRIPT starts and stops. The shared prefix at NK_WINE_PREFIX is
 * made once per process and never stopped here. A fresh prefix is started when made and stopped
 * when its object is destroyed, unless NK_KEEP_WINE_PREFIX is set. Each program runs with the
 * prefix's environment and no display, and the window game asks for snapshots by running a helper
 * in the same prefix.
 */
#include "wine_game.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace nk::wine {
namespace fs = std::filesystem;
namespace {

// Debian's wine64 package keeps its programs out of PATH.
std::string wineProgram(const char* name) {
  // When the Debian path is missing, the bare name is returned so that PATH is searched;
  // wineProgram("wineserver") gives "/usr/lib/wine/wineserver" only where that file exists.
  const fs::path debian = fs::path("/usr/lib/wine") / name;
  return fs::exists(debian) ? debian.string() : name;
}

void prefixScript(const std::string& action, const fs::path& dir) {
  const Finished done = test::runProgram({NK_WINE_PREFIX_SCRIPT, action, dir.string()}, {});
  // A failed start or stop throws with the script's output, so a test never goes on in a prefix
  // that was not made.
  if (done.status != 0) throw std::runtime_error("wine-prefix " + action + " failed: " + done.output);
}

}  // namespace

fs::path windowsBuild() {
  const char* given = std::getenv("NK_WINDOWS_BUILD");
  // An empty NK_WINDOWS_BUILD counts as unset.
  return given != nullptr && *given != '\0' ? fs::path(given) : fs::path(NK_SOURCE_DIR) / "build-win64";
}

fs::path windowsGame() { return windowsBuild() / "game" / "nokturo.exe"; }

fs::path windowsPackage(const std::string& suffix) {
  return windowsBuild() / "package" / ("nokturo-" NK_VERSION "-" + suffix);
}

WinePrefix::WinePrefix(fs::path path, bool owned) : path_(std::move(path)), owned_(owned) {}

WinePrefix::~WinePrefix() {
  // The shared prefix is not owned, so it is never stopped here; a failed stop is swallowed
  // because a destructor must not throw.
  if (!owned_ || std::getenv("NK_KEEP_WINE_PREFIX") != nullptr) return;
  try {
    prefixScript("stop", path_);
  } catch (const std::exception&) {}
}

const WinePrefix& WinePrefix::shared() {
  static const WinePrefix prefix(NK_WINE_PREFIX, false);
  return prefix;
}

std::unique_ptr<WinePrefix> WinePrefix::fresh(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("nokturo-wine-" + std::to_string(::getpid()) + "-" + name);
  prefixScript("start", dir);
  return std::unique_ptr<WinePrefix>(new WinePrefix(dir, true));
}

std::map<std::string, std::string> WinePrefix::environment() const {
  return {{"WINEPREFIX", path_.string()},
          {"WINEDEBUG", "-all"},
          {"WINEDLLOVERRIDES", "mscoree,mshtml="},  // no Mono or Gecko to install
          {"SDL_AUDIODRIVER", "dummy"},             // no sound card here
          {"LC_ALL", "C.UTF-8"}};                   // arguments reach Windows as UTF-8
}

Finished WinePrefix::run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                         const fs::path& folder) const {
  std::vector<std::string> command{wineProgram("wine64")};
  command.insert(command.end(), args.begin(), args.end());
  auto environment = this->environment();
  // DISPLAY is cleared before the caller's variables are laid over, so a window test can set one
  // back.
  environment["DISPLAY"] = "";
  for (const auto& [name, value] : env) environment[name] = value;
  // Each program gets at most 300 seconds.
  return test::runProgram(command, environment, std::chrono::seconds(300), folder.string());
}

void WinePrefix::waitForPrograms() const {
  auto env = environment();
  // wineserver -w returns once every program of the prefix has ended; its status is not checked.
  test::runProgram({wineProgram("wineserver"), "-w"}, env, std::chrono::seconds(120));
}

window::GameBuild WinePrefix::windowGame() const {
  const std::string wine = wineProgram("wine64");
  const std::string asker = (windowsBuild() / "wine-helpers" / "nk-ask-snapshot.exe").string();
  return {{wine, windowsGame().string()},
          environment(),
          // Windows has no SIGUSR1: the game waits on a named event the helper sets.
          [this, wine, asker](test::Process&) {
            // Runs in this prefix through the captured this, so the prefix must outlive the
            // returned GameBuild; the helper exits with 1 when no game was asked, which throws
            // here.
            const Finished asked = run({asker});
            if (asked.status != 0) throw std::runtime_error("nk-ask-snapshot failed: " + asked.output);
          }};
}

std::string nameAndLeaveScript(const std::string& name) {
  // Each line is a frame number and an action at that frame.
  return "0 tap Space\n5 tap Down\n10 tap Enter\n15 tap Up\n20 tap Enter\n25 type " + name +
         "\n45 tap Enter\n50 tap Down\n55 tap Enter\n70 tap Escape\n75 tap Up\n80 tap Enter\n";
}

Finished runWindowsGame(const std::vector<std::string>& args, const fs::path& dir,
                        const std::map<std::string, std::string>& env) {
  std::vector<std::string> command{windowsGame().string(), "--workdir", ".", "--language", "ru"};
  command.insert(command.end(), args.begin(), args.end());
  // Runs in the shared prefix, from dir, with the caller's arguments after the fixed ones.
  return WinePrefix::shared().run(command, env, dir);
}

}  // namespace nk::wine
