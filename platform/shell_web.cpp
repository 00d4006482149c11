#include <emscripten.h>

#include "platform/shell.h"

namespace nk {
namespace {

EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

bool isPageAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

// A page can open other pages, in a tab of their own, and nothing else.
bool openWithSystem(const std::string& name, const std::string&) {
  const std::optional<std::string> url = isWebAddress(name)         ? name
                                         : isInternetShortcut(name) ? shortcutFileUrl(name)
                                                                    : std::nullopt;
  if (!url || !isPageAddress(*url)) return false;
  openInNewTab(url->c_str());
  return true;
}

}  // namespace nk
