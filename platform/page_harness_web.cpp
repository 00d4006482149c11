#include <emscripten.h>

#include <string>

#include "platform/outside_requests.h"

// The page's window.nokturo.snapshot(): the game's snapshot as --dump writes it, empty before the
// game runs. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nk_snapshot() {
  static std::string text;
  text = nk::offeredSnapshot();
  return text.c_str();
}

// The page is being hidden, and may be left for good.
extern "C" EMSCRIPTEN_KEEPALIVE void nk_page_hidden() { nk::saveAsOffered(); }
