/*
 * Routes the output's stream into the mixer shared by all tunes, and hands each tune a fresh
 * module player.
 */
#include "audio/nk_sound3d.h"

#include <stdexcept>

namespace nk {

TNkSound3D::TNkSound3D(AudioOutput& output, PlayerSource players)
    : output_(output), players_(std::move(players)) {
  output_.setStreamHook([this](int16_t* mix, size_t frames) { device_.mix(mix, frames); });
}

// The hook captures this, so it is cleared before the object goes.
TNkSound3D::~TNkSound3D() { output_.setStreamHook({}); }

std::unique_ptr<ModPlayer> TNkSound3D::NewPlayer() const {
  auto player = players_ ? players_() : nullptr;
  if (!player) {
    // An empty source and a null result both end up here.
    throw std::runtime_error(
        "Error initializing ModPlug library, please make sure that mppsdk.dll is somewhere in your path!");
  }
  return player;
}

}  // namespace nk
