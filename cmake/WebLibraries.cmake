# The browser build's libraries: the prefix's (scripts/deps/build-prefix web, PrefixLibraries.cmake).
if(NOT NK_WEB_PREFIX)
  message(FATAL_ERROR "No library prefix: configure with -DNK_WEB_PREFIX=$(scripts/deps/build-prefix web)")
endif()

# The game catches exceptions, and so does libopenmpt, which was built the same way. SDL is the
# prefix's SDL2, never Emscripten's own SDL 1.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0)
# The prefix's packages before Emscripten's own: its sysroot has an SDL2 package that stands for
# the port Emscripten would download.
list(PREPEND CMAKE_FIND_ROOT_PATH ${NK_WEB_PREFIX})
# The page runs no threads; the standard library's locks are there and do nothing.
add_library(Threads::Threads INTERFACE IMPORTED)
include(cmake/PrefixLibraries.cmake)
