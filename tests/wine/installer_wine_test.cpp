// The installer in a fresh Wine prefix, silently (/S): the game in Program Files, "Nokturo" (or
// "Ноктуро", as Wine's language is) in the Start menu and in the list of programs; the installed game runs,
// played from an unrelated folder keeps its Config.cfg in the player's %APPDATA%\Nokturo (here a Cyrillic
// one); the silent uninstaller takes every program file away and leaves the player's settings.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/game_run.h"
#include "wine_game.h"

namespace nk::wine {
namespace {

namespace fs = std::filesystem;

bool registryHasUninstallEntry(const WinePrefix& prefix) {
  const Finished query =
      prefix.run({"reg", "query", R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nokturo)"});
  return query.status == 0 && query.output.find("UninstallString") != std::string::npos;
}

TEST(WineInstaller, InstallsPlaysAndUninstallsSilentlyKeepingThePlayersSettings) {
  NK_NEEDS_WINDOWS_BUILD();
  const auto prefix = WinePrefix::fresh("installer");
  // A player whose folders are named in Cyrillic letters.
  const std::string appData = R"(C:\users\Вася\AppData\Roaming)";
  ASSERT_EQ(prefix
                ->run({"reg", "add",
                       R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)", "/v",
                       "AppData", "/t", "REG_EXPAND_SZ", "/d", appData, "/f"})
                .status,
            0);
  const Finished install = prefix->run({windowsPackage("win64-setup.exe").string(), "/S"});
  ASSERT_EQ(install.status, 0) << install.output;
  prefix->waitForPrograms();

  const fs::path programFiles = prefix->driveC() / "Program Files" / "Nokturo";
  const fs::path game = programFiles / "bin" / "nokturo.exe";
  for (const fs::path& file :
       {game, programFiles / "bin/fonts/DejaVuSans.ttf", programFiles / "share/nokturo/Data/data.oil",
        programFiles / "share/nokturo/Data/en/data.oil", programFiles / "uninstall.exe"})
    EXPECT_TRUE(fs::exists(file)) << file;
  const fs::path menu = prefix->driveC() / "ProgramData/Microsoft/Windows/Start Menu/Programs";
  const fs::path shortcut = fs::exists(menu / "Ноктуро.lnk") ? menu / "Ноктуро.lnk" : menu / "Nokturo.lnk";
  EXPECT_TRUE(fs::exists(shortcut)) << shortcut;
  EXPECT_TRUE(registryHasUninstallEntry(*prefix));

  const Finished version = prefix->run({game.string(), "--version"});
  EXPECT_EQ(version.output, "nokturo " NK_VERSION "\r\n") << "a text line as Windows writes one";
  const Finished paths = prefix->run({game.string(), "--print-paths"});
  EXPECT_NE(paths.output.find("installed layout"), std::string::npos) << paths.output;
  // The user's interface language, as Windows names it ("en-US"), chose the edition.
  EXPECT_NE(paths.output.find("(the system's language: \""), std::string::npos) << paths.output;
  EXPECT_NE(paths.output.find(R"(Вася\AppData\Roaming\Nokturo\Config.cfg)"), std::string::npos)
      << paths.output;

  const fs::path work = e2e::freshDir("installed-play");
  std::ofstream(work / "name.txt") << nameAndLeaveScript("Васька");
  const Finished played =
      prefix->run({game.string(), "--headless", "--seed", "1", "--script", (work / "name.txt").string(),
                   "--frames", "600", "--dump", (work / "end.json").string()});
  ASSERT_EQ(played.status, 0) << played.output;
  const auto end = e2e::readJson(work / "end.json");
  EXPECT_EQ(end["ScreenState"], 20) << "left by the exit path";
  EXPECT_EQ(end["messages"], nlohmann::json::array());
  const fs::path config = prefix->driveC() / "users/Вася/AppData/Roaming/Nokturo/Config.cfg";
  ASSERT_TRUE(fs::exists(config)) << config;

  const Finished uninstall = prefix->run({(programFiles / "uninstall.exe").string(), "/S"});
  EXPECT_EQ(uninstall.status, 0) << uninstall.output;
  prefix->waitForPrograms();
  EXPECT_FALSE(fs::exists(programFiles)) << "program files left behind";
  EXPECT_FALSE(fs::exists(shortcut));
  EXPECT_FALSE(registryHasUninstallEntry(*prefix));
  EXPECT_TRUE(fs::exists(config)) << "the player's settings are kept";
}

}  // namespace
}  // namespace nk::wine
