# 64-bit Windows: the game's libraries, static, cross-built with MinGW-w64 from Debian's sources.
# Only what the game uses: SDL2 without OpenGL, Vulkan, HIDAPI and the subsystems it never calls,
# SDL2_mixer with waves only, SDL2_ttf without HarfBuzz, FreeType with zlib alone, libopenmpt
# without its players and codecs. -O2 and no debug information: smaller and quicker to build.
# Sourced by scripts/deps/build-prefix, which defines deps_root (the repository).

deps_packages=(zlib libpng1.6 freetype libsdl2 libsdl2-mixer libsdl2-ttf libopenmpt)
deps_tools=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build make dpkg-dev)
deps_toolchain=$deps_root/cmake/toolchain-win64.cmake
deps_scripts+=("$deps_toolchain")

win64_host=x86_64-w64-mingw32
win64_flags="-O2 -DNDEBUG"

deps_compiler() {
  "$win64_host-gcc-posix" --version | head -1
  "$win64_host-g++-posix" --version | head -1
}

# A package built with CMake into the prefix, with the target's compiler and flags.
win64_cmake() {
  local prefix=$1
  shift
  cmake -S . -B _build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$deps_toolchain" -DNK_WIN64_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$win64_flags" \
    -DCMAKE_CXX_FLAGS_RELEASE="$win64_flags" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build _build -j"$(nproc)"
  cmake --install _build
}

# Debian's zlib lacks the Windows resource file its CMake rules want for the DLL: the static
# library from its own configure script instead.
deps_build_zlib() {
  CHOST=$win64_host CC=$win64_host-gcc-posix CFLAGS="$win64_flags" ./configure --static --prefix="$1"
  make -j"$(nproc)" libz.a
  make install
}

deps_build_libpng1_6() {
  win64_cmake "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
}

# FreeType's own copy of zlib would clash with the real one (crc32_z) when both are linked.
deps_build_freetype() {
  win64_cmake "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

deps_build_libsdl2() {
  win64_cmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_HIDAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
}

deps_build_libsdl2_mixer() {
  win64_cmake "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
    -DSDL2MIXER_WAVE=ON
}

deps_build_libsdl2_ttf() {
  win64_cmake "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# Autoconf's default flags carry -g: 124 MB and twice the time.
deps_build_libopenmpt() {
  ./configure --host=$win64_host --prefix="$1" --disable-shared --enable-static CC=$win64_host-gcc-posix \
    CXX=$win64_host-g++-posix CFLAGS="$win64_flags" CXXFLAGS="$win64_flags" --disable-openmpt123 \
    --disable-examples --disable-tests --disable-doxygen-doc --without-zlib --without-mpg123 --without-ogg \
    --without-vorbis --without-vorbisfile --without-pulseaudio --without-portaudio --without-portaudiocpp \
    --without-sndfile --without-flac --without-sdl2
  make -j"$(nproc)"
  make install
}
