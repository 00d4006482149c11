#pragma once
// The way out for window tests: an exit screen without a countdown, and the way to it.
#include "window_game.h"

namespace nk::window {

// Writes an exit screen into the folder: a background, and the exit button at (510, 420),
// 120 x 50 pixels of the picture.
void writeExitScreen(const TestFolder& folder);

// The exit confirmation's Yes, onto the exit screen, which is ready to close.
void answerYes(WindowGame& game);
// From the main menu through the exit confirmation's Yes onto the exit screen, which is ready to
// close.
void goToTheExitScreen(WindowGame& game);
// The same from the title.
void goFromTheTitleToTheExitScreen(WindowGame& game);

}  // namespace nk::window
