# The Windows build's libraries: the static ones scripts/deps/build-prefix win64 makes (the
# toolchain file names the prefix), what Windows itself has (WinHTTP, Direct3D), and nlohmann-json's
# and CLI11's headers from the build machine. The build compiles the game alone; its content comes from the
# native build named by NK_REUSE_BUILD (cmake/ReuseContent.cmake).
if(NOT NK_REUSE_BUILD)
  message(FATAL_ERROR "The Windows build takes the game's content from a native build: set NK_REUSE_BUILD")
endif()
if(NOT NK_WIN64_PREFIX)
  message(FATAL_ERROR "No library prefix: configure with -DNK_WIN64_PREFIX=$(scripts/deps/build-prefix win64)")
endif()

# The C++ runtime, libgcc and winpthread inside the program, stripped: one file to ship, no DLLs.
add_link_options(-static -s)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)

find_library(NK_OPENMPT_LIBRARY libopenmpt.a REQUIRED)
find_path(NK_OPENMPT_INCLUDE libopenmpt/libopenmpt.h REQUIRED)
add_library(nk_openmpt STATIC IMPORTED)
set_target_properties(nk_openmpt PROPERTIES IMPORTED_LOCATION ${NK_OPENMPT_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${NK_OPENMPT_INCLUDE})

# Header-only libraries from the build machine, each through a folder of its own: the rest of its
# /usr/include must stay out of a Windows build.
set(host_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_include})
function(nk_host_headers target header folder)
  find_path(found_${folder} ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(CREATE_LINK ${found_${folder}}/${folder} ${host_include}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_include})
endfunction()
nk_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
nk_host_headers(CLI11::CLI11 CLI/CLI.hpp CLI)
