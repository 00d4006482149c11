# Building for the browser with Debian's Emscripten. The libraries come from the prefix
# scripts/deps/build-prefix web makes, named by NK_WEB_PREFIX (a cache entry or the environment).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT NK_WEB_PREFIX AND DEFINED ENV{NK_WEB_PREFIX})
  set(NK_WEB_PREFIX $ENV{NK_WEB_PREFIX})
endif()
# The compiler checks run this file again with only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NK_WEB_PREFIX)

# Headers, libraries and CMake packages from Emscripten's own folders and the prefix only.
if(NK_WEB_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${NK_WEB_PREFIX})
  set(CMAKE_PREFIX_PATH /)
endif()
