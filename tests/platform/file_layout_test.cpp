/*
 * Tests how the file layout is chosen and used. chooseFileLayout turns LayoutFacts into a Portable
 * or Installed layout, and locate maps a game file name to a path within it. perUserFolder finds
 * the player's folder from HOME and XDG_DATA_HOME, and useFileLayout sets the layout that
 * nativePath goes through. The last test changes that shared layout and so resets it to an empty
 * one at the end.
 */
#include "platform/file_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "app/temp_dir.h"
#include "platform/files.h"
#include "platform/system_folders.h"

namespace nk {
namespace {

// Left as built, these facts yield an Installed layout, as the second test shows.
LayoutFacts installedFacts() {
  LayoutFacts facts;
  facts.installedDataFolder = "/opt/nk/share/nokturo";
  facts.perUserFolder = "/home/vor/.local/share/nokturo";
  return facts;
}

TEST(FileLayout, AGameFolderIsPlayedWhereItIs) {
  const struct {
    bool workdir, holdsData;
    LayoutKind kind;
  } cases[] = {
      {false, true, LayoutKind::Portable},
      {true, false, LayoutKind::Portable},
      {true, true, LayoutKind::Portable},
      {false, false, LayoutKind::Installed},
  };
  // Either a given workdir or data in the working folder makes the layout Portable. Only when
  // neither holds is it Installed.
  for (const auto& c : cases) {
    LayoutFacts facts = installedFacts();
    facts.workdirGiven = c.workdir;
    facts.workingFolderHoldsData = c.holdsData;
    const FileLayout layout = chooseFileLayout(facts, {"Config.cfg"});
    EXPECT_EQ(layout.kind, c.kind) << c.workdir << c.holdsData;
    if (c.kind == LayoutKind::Portable) {
      // In a portable layout every name stays as given, relative to the working folder, whether or
      // not it is listed as the player's.
      for (const char* name : {"Config.cfg", "Data/data.oil", "play.url"})
        EXPECT_EQ(locate(layout, name), name);
    }
  }
}

TEST(FileLayout, InstalledDataIsReadBesideTheProgramAndThePlayersFilesKeptInHisDataFolder) {
  // Only Config.cfg is listed as the player's. It goes to the per-user folder, other relative
  // names go under the installed data folder, and an absolute path passes through unchanged.
  const FileLayout layout = chooseFileLayout(installedFacts(), {"Config.cfg"});
  const struct {
    const char* name;
    const char* where;
  } cases[] = {
      {"Config.cfg", "/home/vor/.local/share/nokturo/Config.cfg"},
      {"Data/data.oil", "/opt/nk/share/nokturo/Data/data.oil"},
      {"Sounds/CLICK4.wav", "/opt/nk/share/nokturo/Sounds/CLICK4.wav"},
      {"fscommand/wgame.exe", "/opt/nk/share/nokturo/fscommand/wgame.exe"},
      {"wdata/Config.cfg", "/opt/nk/share/nokturo/wdata/Config.cfg"},  // only the top-level name is his
      {"/tmp/shot.png", "/tmp/shot.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(locate(layout, c.name), c.where) << c.name;
}

// An environment variable set (or unset) for the test's life, and put back after it.
class ScopedVariable {
 public:
  // The old value is read before set replaces it, so the destructor can restore it, or unset the
  // variable if there was none.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~ScopedVariable() { set(old_); }
  // Copying is deleted so two objects never restore the same variable.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void set(const std::optional<std::string>& value) const {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// The system's per-user folder: where XDG keeps a program's data, made at once and open to the
// player alone.
TEST(FileLayout, ThePlayersFolderFollowsXdgDataHome) {
  const test::TempDir home;
  const std::string base = home.path().string();
  const struct {
    std::optional<std::string> xdg;
    std::string folder;
  } cases[] = {
      {std::nullopt, base + "/.local/share/nokturo"},
      {base + "/data", base + "/data/nokturo"},
      {base + "/data/", base + "/data/nokturo"},
      {"relative/share", base + "/.local/share/nokturo"},  // invalid, ignored
  };
  // HOME points at a fresh temporary folder, so the default .local/share folder is made there and
  // not in the real home.
  const ScopedVariable homeVariable("HOME", base);
  for (const auto& c : cases) {
    // Each case's XDG value lasts only for its iteration. A relative value falls back to HOME, and
    // a trailing slash does not double the separator.
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(perUserFolder(), c.folder) << c.xdg.value_or("(unset)");
    // perUserFolder must also make the folder with mode 0700. Only the permission bits are
    // compared.
    struct stat folder {};
    ASSERT_EQ(::stat(c.folder.c_str(), &folder), 0) << c.folder;
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << c.folder;
  }
}

// The layout in use is what nativePath and every file lookup go through.
TEST(FileLayout, GameFileNamesAreLookedUpInTheLayoutInUse) {
  // With no layout in use, backslashes become slashes and the name stays relative.
  EXPECT_EQ(nativePath("Data\\data.oil"), "Data/data.oil");
  useFileLayout(chooseFileLayout(installedFacts(), {"Config.cfg"}));
  EXPECT_EQ(nativePath("Data\\level1.vmap"), "/opt/nk/share/nokturo/Data/level1.vmap");
  EXPECT_EQ(nativePath("Config.cfg"), "/home/vor/.local/share/nokturo/Config.cfg");
  // systemName only converts the separators and adds no folder, even with a layout in use.
  EXPECT_EQ(systemName("Data\\level1.vmap"), "Data/level1.vmap");
  // Resetting to an empty layout keeps later tests from seeing the installed one.
  useFileLayout({});
  EXPECT_EQ(nativePath("Config.cfg"), "Config.cfg");
}

}  // namespace
}  // namespace nk
