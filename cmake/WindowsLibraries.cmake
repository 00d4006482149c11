# The Windows build's libraries: the prefix's (scripts/deps/build-prefix win64, PrefixLibraries.cmake)
# and what Windows itself has (WinHTTP, Direct3D).
if(NOT NK_WIN64_PREFIX)
  message(FATAL_ERROR "No library prefix: configure with -DNK_WIN64_PREFIX=$(scripts/deps/build-prefix win64)")
endif()

# The C++ runtime, libgcc and winpthread inside the program, stripped: one file to ship, no DLLs.
add_link_options(-static -s)
find_package(Threads REQUIRED)
include(cmake/PrefixLibraries.cmake)
