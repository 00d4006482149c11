/*
 * Checks three helpers of the shell layer on fixed inputs: finding the URL line of an Internet
 * shortcut's text, turning a relative name into a path from the working folder, and telling web
 * addresses from file names.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(Shell, ShortcutUrlIsTheUrlLine) {
  const struct {
    const char* contents;
    std::optional<std::string> url;
  } cases[] = {
      {"[InternetShortcut]\r\nURL=http://example.org/play\r\n", "http://example.org/play"},
      {"[InternetShortcut]\nIconIndex=0\nURL=https://x.test/a?b=c", "https://x.test/a?b=c"},
      {"[InternetShortcut]\r\nurl=http://lower.case/\r\n", std::nullopt},
      {"URL=\r\n", std::nullopt},
      {"", std::nullopt},
  };
  // Only an exact 'URL=' key with a value counts, after CRLF or LF line ends; lower-case 'url='
  // does not.
  for (const auto& c : cases) EXPECT_EQ(shortcutUrl(c.contents), c.url) << c.contents;
}

TEST(Shell, RelativeNamesAreOpenedFromTheWorkingFolder) {
  const struct {
    const char* name;
    const char* path;
  } cases[] = {{"wdata/shop.url", "./wdata/shop.url"},
               {"-help", "./-help"},
               {"ls", "./ls"},
               {"./game.exe", "./game.exe"},
               {"/opt/game/x.pdf", "/opt/game/x.pdf"}};
  // '-help' and 'ls' become './-help' and './ls'; names starting with './' or '/' are unchanged.
  for (const auto& c : cases) EXPECT_EQ(launchablePath(c.name), c.path) << c.name;
}

TEST(Shell, WebAddressesHaveAScheme) {
  const struct {
    const char* name;
    bool address;
  } cases[] = {{"http://127.0.0.1:8080/cgi/version.pl?prg=Nokturo&show&type=0", true},
               {"https://x.test/", true},
               {"svn+ssh://host/", true},
               {"moregames.url", false},
               {"fscommand\\wgame.exe", false},
               {"://nothing", false},
               {"a b://c", false},
               {"C:\\games\\x", false}};
  // A scheme needs something before '://' and no space; a backslash path or a drive letter is not
  // one.
  for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.name), c.address) << c.name;
}

}  // namespace
}  // namespace nk
