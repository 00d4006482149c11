#pragma once
// One screen for every screen state, made by the window with the parts the screens work with.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/screen.h"
#include "codec/language.h"
#include "game/screen_states.h"

namespace nk {

class FramePainter;
class HelpScreen;
class Host;
class LevelBuilder;
class MainMenu;
class MenuTextFont;
class MenuWidgets;
class PlayScreen;
class SidePanel;
class SoundBoard;
class GuiBitmapFont;
class TNkBitmapFont;
class TNkFader;
class TNkGUI;
class TNkImageList;
class TNkScreen;
class TShareScreen;
class WindowTimer;
struct AppState;
struct PlayState;
struct World;

// Everything the screens are made with; each screen takes only what it works with.
struct ScreenKit {
  AppState& game;
  PlayState& play;
  World& world;
  LevelBuilder& builder;
  SoundBoard& sounds;
  Host& host;
  TNkGUI& gui;
  TNkScreen& screen;
  TNkImageList& images;           // the game's pictures
  TNkImageList& promotionImages;  // the promotion screen's own
  TShareScreen& promotion;
  TNkBitmapFont& bitmapFont;
  TNkBitmapFont& nameFont;      // the score dialog's name edit writes with its own
  GuiBitmapFont& nameEditFont;  // the same, as the edit sees it
  MenuTextFont& textFont;
  TNkFader& fader;
  WindowTimer& clock;  // Timer1, the level clock
  const std::string& scoreServer;
  std::function<void()> saveConfig;  // writes Config.cfg, telling the player when it cannot
  Language language;                 // the edition played
};

class ScreenTable {
 public:
  explicit ScreenTable(const ScreenKit& kit);
  ~ScreenTable();
  ScreenTable(const ScreenTable&) = delete;
  ScreenTable& operator=(const ScreenTable&) = delete;

  // The screen of that state.
  Screen& operator[](ScreenState state) const;

  // What the screens share: the current menu's widgets and cursor, and the side panel.
  MenuWidgets& menu() const { return *menu_; }
  // The screens the window talks to beyond the table.
  MainMenu& mainMenu() const { return *mainMenu_; }
  PlayScreen& play() const { return *play_; }
  const HelpScreen& help() const { return *help_; }

 private:
  Screen* make(ScreenState state, const ScreenKit& kit);
  template <typename Unit, typename Parts>
  Unit* own(Parts parts);

  std::unique_ptr<FramePainter> frame_;
  std::unique_ptr<MenuWidgets> menu_;
  std::unique_ptr<SidePanel> panel_;
  std::vector<std::unique_ptr<Screen>> owned_;
  std::array<Screen*, kScreenStateSlots> screens_{};
  MainMenu* mainMenu_ = nullptr;
  PlayScreen* play_ = nullptr;
  HelpScreen* help_ = nullptr;
};

}  // namespace nk
