/*
 * Builds one Screen for each screen state, all at once when the table is made, and hands them out
 * by state. The screens share one FramePainter, one MenuWidgets and one SidePanel, which are made
 * first and owned here. Each screen is owned by owned_, while screens_ keeps plain pointers
 * indexed by the state's number. The main menu, play and help screens are also remembered, so the
 * window can reach them directly.
 */
#include "app/screens/screen_table.h"

#include <stdexcept>
#include <string>

#include "app/menus/menu_widgets.h"
#include "app/screens/caught_sequences.h"
#include "app/screens/clear_table_dialog.h"
#include "app/screens/exit_confirm.h"
#include "app/screens/exit_promotion.h"
#include "app/screens/frame_painter.h"
#include "app/screens/help_screen.h"
#include "app/screens/hi_scores_screen.h"
#include "app/screens/level_complete.h"
#include "app/screens/level_intro.h"
#include "app/screens/main_menu.h"
#include "app/screens/options_screen.h"
#include "app/screens/pause_screen.h"
#include "app/screens/play_screen.h"
#include "app/screens/quick_help.h"
#include "app/screens/quit_dialog.h"
#include "app/screens/score_dialog.h"
#include "app/screens/side_panel.h"
#include "app/screens/title_screen.h"

namespace nk {

// frame_ must be built before menu_, which takes *frame_; members initialize in declaration order,
// so reordering them in the header would dereference frame_ before it exists.
ScreenTable::ScreenTable(const ScreenKit& kit)
    : frame_(std::make_unique<FramePainter>(kit.screen, kit.images)),
      menu_(std::make_unique<MenuWidgets>(
          MenuWidgets::Parts{kit.gui, kit.game, kit.world, *frame_, kit.sounds})),
      panel_(std::make_unique<SidePanel>(kit.textFont, kit.game, kit.play)) {
  // Every slot index is tried as a state, so a state's enum value is its slot; values that name no
  // state leave their slot null.
  for (size_t value = 0; value < screens_.size(); ++value) {
    screens_[value] = make(static_cast<ScreenState>(value), kit);
  }
}

// Defaulted here, where the screen and helper types are complete, so that the unique_ptrs can
// destroy them.
ScreenTable::~ScreenTable() = default;

Screen& ScreenTable::operator[](ScreenState state) const {
  const auto value = static_cast<size_t>(state);
  // A state past the array, or one with no screen, is a logic error rather than a null reference.
  if (value >= screens_.size() || screens_[value] == nullptr)
    throw std::logic_error("no screen for state " + std::to_string(value));
  return *screens_[value];
}

template <typename Unit, typename Parts>
Unit* ScreenTable::own(Parts parts) {
  auto unit = std::make_unique<Unit>(std::move(parts));
  Unit* made = unit.get();
  // owned_ keeps ownership for the table's whole life, so the raw pointer returned stays valid
  // until the table is destroyed.
  owned_.push_back(std::move(unit));
  return made;
}

// Every state has its case: a new one that is missing here does not compile. The numbers no
// state has get none.
Screen* ScreenTable::make(ScreenState state, const ScreenKit& kit) {
  FramePainter& frame = *frame_;
  SidePanel& panel = *panel_;
  // These parts are built anew on each call; the three caught sequences below all take the same
  // caught parts.
  const MenuParts menu{kit.game, *menu_, frame, kit.world, kit.sounds};
  const CaughtSequence::Parts caught{kit.game, kit.play,  frame,     kit.world,
                                     panel,    kit.fader, kit.clock, kit.sounds};
  switch (state) {
    case ScreenState::QuitDialog: return own<QuitDialog>(QuitDialog::Parts{menu, panel, kit.clock});
    case ScreenState::Title: return own<TitleScreen>(TitleScreen::Parts{kit.game, frame, kit.world});
    // This assignment and the ones for help and play fill the pointers behind mainMenu(), help()
    // and play(), which dereference them without a check.
    case ScreenState::MainMenu: return (mainMenu_ = own<MainMenu>(MainMenu::Parts{menu, kit.play, kit.host}));
    case ScreenState::Help: return (help_ = own<HelpScreen>(menu));
    case ScreenState::Options:
      return own<OptionsScreen>(
          OptionsScreen::Parts{menu, kit.screen, kit.bitmapFont, kit.saveConfig, kit.language});
    case ScreenState::HiScores:
      return own<HiScoresScreen>(
          HiScoresScreen::Parts{menu, kit.textFont, kit.host, kit.scoreServer, kit.language});
    case ScreenState::ClearTable: return own<ClearTableDialog>(menu);
    case ScreenState::ExitConfirm: return own<ExitConfirmDialog>(menu);
    case ScreenState::LevelIntro:
      return own<LevelIntro>(LevelIntro::Parts{kit.game, frame, kit.world, kit.textFont, kit.language});
    case ScreenState::Play:
      return (play_ = own<PlayScreen>(PlayScreen::Parts{kit.game, kit.play, kit.builder, kit.world, frame,
                                                        panel, kit.textFont, kit.fader, kit.clock, kit.sounds,
                                                        kit.host}));
    case ScreenState::LevelComplete:
      return own<LevelComplete>(
          LevelComplete::Parts{kit.game, kit.play, frame, kit.world, kit.textFont, panel, kit.sounds});
    case ScreenState::Shot: return own<ShotSequence>(caught);
    case ScreenState::ScoreDialog:
      return own<ScoreDialog>(ScoreDialog::Parts{menu, kit.textFont, kit.bitmapFont, kit.nameFont,
                                                 kit.nameEditFont, kit.fader, kit.clock, kit.host,
                                                 kit.scoreServer, kit.language});
    case ScreenState::Pause:
      return own<PauseScreen>(
          PauseScreen::Parts{kit.game, frame, kit.world, panel, kit.clock, kit.screen, kit.textFont});
    case ScreenState::TimeUp: return own<TimeUpSequence>(caught);
    case ScreenState::QuickHelp:
      return own<QuickHelp>(QuickHelp::Parts{kit.game, kit.play, frame, kit.world, panel, kit.clock});
    case ScreenState::Laser: return own<LaserSequence>(caught);
    case ScreenState::ExitScreen:
      return own<ExitPromotion>(
          ExitPromotion::Parts{kit.game, kit.gui, kit.screen, kit.promotionImages, kit.promotion, kit.host});
  }
  return nullptr;
}

}  // namespace nk
