#pragma once
#include <string>

#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"
#include "codec/language.h"

namespace nk {

// Opening the dialog draws this many frames at once, blocking, before it takes any input.
inline constexpr int kScoreDialogOpeningFrames = 300;

class Host;
class MenuTextFont;
class GuiBitmapFont;
class TNkBitmapFont;
class TNkEdit;
class TNkFader;
class WindowTimer;

// The end of every game: the player's name, then whether to send the score; either answer
// ranks it into the table.
class ScoreDialog final : public Screen {
 public:
  struct Parts : MenuParts {
    MenuTextFont& font;           // writes the score
    TNkBitmapFont& bitmapFont;    // greyed for the dialog
    TNkBitmapFont& nameFont;      // the name edit's own
    GuiBitmapFont& nameEditFont;  // the same, as the edit sees it
    TNkFader& fader;
    WindowTimer& clock;  // must not run out behind the dialog
    Host& host;          // the score report
    const std::string& scoreServer;
    Language language;  // the name edit's letters are the edition's
  };
  explicit ScoreDialog(Parts parts) : parts_(parts) {}

  Transition enter() override;
  void leave() override;
  Transition tick() override;
  TNkEdit* nameEdit() override;

 private:
  void addWidgets();
  void takeName();
  Transition answer(bool send);
  void setBitmapFontGrey();
  void drawFrame();

  Parts parts_;
  bool typingScoreName = false;  // the first phase
};

}  // namespace nk
