#include <windows.h>

#include "platform/system_language.h"
#include "platform/wide_text.h"

namespace nk {

// The language of the user's interface (menus and dialogs), not the region's formats.
std::string systemLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  const int length = LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (length <= 1) return "";
  return utf8FromWide(std::wstring_view(name, static_cast<size_t>(length - 1)));
}

}  // namespace nk
