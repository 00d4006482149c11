/*
 * Copies SDL's folder paths into strings and frees SDL's copies; an SDL failure gives an empty
 * string.
 */
#include "platform/system_folders.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace nk {

std::string programFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return "";
  std::string folder = base;
  SDL_free(base);
  return folder;
}

std::string sdlPrefFolder(const char* application) {
  char* folder = SDL_GetPrefPath("", application);
  if (folder == nullptr) return "";
  std::string path = folder;
  SDL_free(folder);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace nk
