# The libraries of a build for another platform: the static ones scripts/deps/build-prefix makes
# (the toolchain file names the prefix), found by their CMake packages and libopenmpt by its file,
# and the header-only ones (nlohmann-json, CLI11) from the build machine. Such a build compiles the
# game alone; its content comes from the native build named by NK_REUSE_BUILD (ReuseContent.cmake).
if(NOT NK_REUSE_BUILD)
  message(FATAL_ERROR "A build for ${NK_PLATFORM} takes the game's content from a native build: set NK_REUSE_BUILD")
endif()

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

# Only each library's own folder goes on the include path, never the rest of the machine's
# /usr/include.
function(nk_host_headers target header)
  get_filename_component(folder ${header} DIRECTORY)
  string(MAKE_C_IDENTIFIER ${target} id)
  find_path(NK_HOST_${id} ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(include ${CMAKE_BINARY_DIR}/host-include/${id})
  file(MAKE_DIRECTORY ${include})
  file(CREATE_LINK ${NK_HOST_${id}}/${folder} ${include}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include})
endfunction()
nk_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp)
nk_host_headers(CLI11::CLI11 CLI/CLI.hpp)
