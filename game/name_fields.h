#pragma once

namespace nk {

// The two fields a player writes his name in, the options screen's and the score dialog's: at most
// ten letters, written this far in from the field's left edge in the game's display face at these
// sizes. The art draws both fields wide enough for ten of the face's widest letters and the caret.
inline constexpr int kNameMaxLength = 10;
inline constexpr int kNameTextMargin = 3;
inline constexpr int kOptionsNamePoints = 18;
inline constexpr int kScoreNamePoints = 20;

}  // namespace nk
