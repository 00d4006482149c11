# The browser: the game's libraries, static, built with Debian's Emscripten from Debian's sources.
# Only what the game uses, single-threaded (the page needs no isolation headers): SDL2 without
# threads, SDL2_mixer with waves only, SDL2_ttf without HarfBuzz, FreeType with zlib alone,
# libopenmpt without its players and codecs and with C++ exceptions, which the game catches too.
# Sourced by scripts/deps/build-prefix, which defines deps_root (the repository).

deps_packages=(zlib libpng1.6 freetype libsdl2 libsdl2-mixer libsdl2-ttf libopenmpt)
deps_tools=(emscripten cmake ninja-build make dpkg-dev)
deps_toolchain=$deps_root/cmake/toolchain-web.cmake
deps_scripts+=("$deps_toolchain")

web_flags="-O2 -DNDEBUG"
# Debian's Emscripten runs its optimiser under the machine's node, which finds Debian's acorn
# only here; without it every optimised link fails (and configure checks fail quietly).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

deps_compiler() {
  emcc --version | head -1
  node --version
}

web_cmake() {
  local prefix=$1
  shift
  emcmake cmake -S . -B _build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$deps_toolchain" -DNK_WEB_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$web_flags" \
    -DCMAKE_CXX_FLAGS_RELEASE="$web_flags" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build _build -j"$(nproc)"
  cmake --install _build
}

deps_build_zlib() {
  CFLAGS="$web_flags" emconfigure ./configure --static --prefix="$1"
  emmake make -j"$(nproc)" libz.a
  emmake make install
}

deps_build_libpng1_6() {
  web_cmake "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

deps_build_freetype() {
  web_cmake "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

# Without threads SDL's audio runs its callback between the page's frames.
deps_build_libsdl2() {
  web_cmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_HIDAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_VULKAN=OFF
}

deps_build_libsdl2_mixer() {
  web_cmake "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
    -DSDL2MIXER_WAVE=ON
}

deps_build_libsdl2_ttf() {
  web_cmake "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# Its config.sub knows no "emscripten"; any wasm32 host lets configure cross-compile.
deps_build_libopenmpt() {
  emconfigure ./configure --host=wasm32-unknown-none --prefix="$1" --disable-shared --enable-static \
    CFLAGS="$web_flags" CXXFLAGS="$web_flags -fexceptions" --disable-openmpt123 --disable-examples \
    --disable-tests --disable-doxygen-doc --without-zlib --without-mpg123 --without-ogg --without-vorbis \
    --without-vorbisfile --without-pulseaudio --without-portaudio --without-portaudiocpp --without-sndfile \
    --without-flac --without-sdl2
  emmake make -j"$(nproc)"
  emmake make install
}
