# The Windows build's libraries: the static ones scripts/deps/build-prefix win64 makes (the
# toolchain file names the prefix), what Windows itself has (WinHTTP, Direct3D), and nlohmann-json's
# headers from the build machine. The build compiles the game alone; its content comes from the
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

# Headers only; the rest of the build machine's /usr/include must stay out of a Windows build.
find_path(NK_NLOHMANN_JSON nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${NK_NLOHMANN_JSON}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${json_include})
