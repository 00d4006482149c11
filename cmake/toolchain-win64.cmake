# Cross-building for 64-bit Windows with Debian's MinGW-w64, the posix thread model (std::thread
# needs it). The libraries come from the prefix scripts/deps/build-prefix win64 makes, named by
# NK_WIN64_PREFIX (a cache entry or the environment).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(NK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${NK_MINGW}-windres)

if(NOT NK_WIN64_PREFIX AND DEFINED ENV{NK_WIN64_PREFIX})
  set(NK_WIN64_PREFIX $ENV{NK_WIN64_PREFIX})
endif()
# The compiler checks run this file again with only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NK_WIN64_PREFIX)

# Headers, libraries and CMake packages only from the target's folders; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${NK_MINGW} ${NK_WIN64_PREFIX})
set(CMAKE_PREFIX_PATH ${NK_WIN64_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
