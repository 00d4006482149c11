#pragma once
#include "tools/artgen/paint.h"

namespace nk::art {

// Where the game puts the pictures that frame its menus and dialogs, and where it writes on
// them, in screen pixels.
inline constexpr int kScreenW = 800, kScreenH = 600;
inline constexpr Point kDialogAt{240, 40};  // every Yes/No question and the score dialog
inline constexpr Point kYesAt{320, 500}, kNoAt{410, 390};
inline constexpr Point kScoreNameAt{308, 488};     // "editname"
inline constexpr Point kScoreWrittenAt{410, 220};  // the score, centred on x, its line's top at y
inline constexpr Point kOptionsAt{20, 20}, kOptionsNameAt{458, 384};
inline constexpr Point kTableAt{53, 0};
inline constexpr Point kClearTableAt{80, 495}, kOnlineTableAt{305, 495}, kTableBackAt{610, 520};
inline constexpr double kTableNamesX = 360, kTableScoresX = 625;
inline constexpr double kTableFirstRowY = 135, kTableRowStep = 34;  // each row's line top
inline constexpr Point kTallyAt{230, 40};

// The burglar's standing place in play.
inline constexpr Point kBurglarAt{300, 260};

}  // namespace nk::art
