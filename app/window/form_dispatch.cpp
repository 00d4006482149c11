// The screen flow: the window hands each state's building, tearing down and frames to the
// screen it belongs to, and applies the changes of screen they ask for.
#include "app/screens/play_screen.h"
#include "app/screens/screen_table.h"
#include "app/window/form1.h"
#include "app/window/nk_timer.h"
#include "audio/nk_music.h"

namespace nk {

void TForm1::EnterState(ScreenState state) { apply((*screens_)[state].enter()); }

void TForm1::LeaveState(ScreenState state) { (*screens_)[state].leave(); }

Screen& TForm1::currentScreen() const { return (*screens_)[GameState.ScreenState]; }

void TForm1::apply(const Transition& next) {
  handFramesOver(next.frames);
  for (const ScreenState screen : next.leave) LeaveState(screen);
  if (next.then) next.then();
  if (next.enter) EnterState(*next.enter);
  if (next.backToPlay) GameState.ScreenState = ScreenState::Play;
}

void TForm1::handFramesOver(FrameHandOver which) {
  switch (which) {
    case FrameHandOver::None: break;
    case FrameHandOver::MenuToGame: handOver(*NkTimer1, *GameTimer); break;
    case FrameHandOver::GameToMenu: handOver(*GameTimer, *NkTimer1); break;
    case FrameHandOver::GameToAnim: handOver(*GameTimer, *AnimTimer); break;
    case FrameHandOver::AnimToGame: handOver(*AnimTimer, *GameTimer); break;
  }
}

void TForm1::runFrame(Screen& screen) {
  apply(screen.tick());
  screen.draw();
}

// The title, the menus and the way out.
void TForm1::NkTimer1Timer(TNkTimer&) {
  answerCloseRequest();
  runFrame(currentScreen());
  // The menus' tick counter runs round 0 .. 10.
  if (++GameState.TickCounter > 10) GameState.TickCounter = 0;
}

// Play and the screens around it.
void TForm1::GameTimerTimer(TNkTimer&) {
  if (GameState.MusicOn) NkMusic1->ServiceLoops();
  answerCloseRequest();
  runFrame(currentScreen());
}

// The burglar's actions, inside play.
void TForm1::AnimTimerTimer(TNkTimer&) {
  PlayScreen& play = screens_->play();
  apply(play.tickAction());
  play.drawAction();
}

void TForm1::Timer1Timer() { apply(screens_->play().secondPassed()); }

}  // namespace nk
