#pragma once
#include "game/game_state.h"

namespace nk {

// Puts the finished game's Score under HiscoreName at the first row whose score it reaches (an
// equal score goes above it); that row and the ones below move down one, and the last drops off, so
// the table keeps the ten best. Sets NewHiScore on a hit. The table is not saved here.
void RankScore(AppState& state);

}  // namespace nk
