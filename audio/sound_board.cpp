/*
 * Gates named plays on the two switches, which are read through references so later changes apply.
 * Lookups take the first item with the exact name, and a null component makes every call do
 * nothing.
 */
#include "audio/sound_board.h"

#include "audio/nk_music.h"
#include "audio/nk_sound3d.h"

namespace nk {

void SoundBoard::connect(TNkMusic* effects, TNkSound3D* tunes) {
  effects_ = effects;
  tunes_ = tunes;
}

void SoundBoard::playEffect(const std::string& name) {
  if (!soundOn_ || effects_ == nullptr) return;
  if (TSongListItem* item = effects_->Songs.Find(name)) {
    // Only effects that were allowed and found are recorded, before they start.
    played_.push_back(name);
    item->Play();
  }
}

void SoundBoard::stopEffect(const std::string& name) {
  if (effects_ == nullptr) return;
  if (TSongListItem* item = effects_->Songs.Find(name)) item->Stop();
}

void SoundBoard::startTune(const std::string& name) {
  if (!musicOn_ || tunes_ == nullptr) return;
  if (TModListItem* item = tunes_->ModList.Find(name)) item->Play();
}

void SoundBoard::stopTune(const std::string& name) {
  if (tunes_ == nullptr) return;
  if (TModListItem* item = tunes_->ModList.Find(name)) item->Stop();
}

}  // namespace nk
