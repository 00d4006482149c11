#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/menus/menu_entry.h"
#include "app/screens/transition.h"

namespace nk {

class FramePainter;
class MenuWidgets;
class SoundBoard;
class TImageListItem;
class TKeyCurs;
class TNkButton;
class TNkEdit;
class TNkGUI;
class TNkGUIComponent;
class TNkGUIList;
struct AppState;
struct World;

// What every menu and dialog screen works with; a screen's own parts add the rest.
struct MenuParts {
  AppState& game;
  MenuWidgets& menu;
  FramePainter& frame;
  const World& world;
  SoundBoard& sounds;
};

// The current menu or dialog: its widget list, its focusable entries in focus order, its text
// edit and the selection cursor, with what every menu and dialog does with them.
class MenuWidgets {
 public:
  struct Parts {
    TNkGUI& gui;
    AppState& game;  // the focus, the key releases, the caret's blink
    const World& world;
    FramePainter& frame;
    SoundBoard& sounds;
  };
  explicit MenuWidgets(Parts parts) : parts_(parts) {}

  TNkGUIList* MenuList = nullptr;                 // owned by the widget layer
  std::array<TNkGUIComponent*, 7> MenuButtons{};  // owned by the list
  int32_t MenuButtonCount = 0;
  TNkEdit* ActiveEdit = nullptr;  // owned by the list
  TKeyCurs* KeyCursor = nullptr;  // owned by the sprite engine

  // What a button does; the window applies the change of screens it asks for.
  using Action = std::function<Transition()>;

  // A new widget list for the menu of these entries; the cursor's scale may be set before each
  // placing.
  void newList(std::span<const MenuEntry> entries, std::optional<float> cursorScaleFirst = {});
  // A new list for a yes/no dialog: Yes and No, highlighted by the cursor as it moves between them.
  void newYesNoList(Action yes, Action no);
  void freeList();
  // A keyboard-driven button for that entry, at its place: tile 0 of its picture (or of the one
  // given); a selectable one shows tile 1 over itself while Selected.
  TNkButton& addButton(int entry, Action action, bool selectable = false, const char* picture = nullptr);
  // The entry is not offered: its widget is hidden, and an arrow that would focus it goes on the
  // same way. The focus leaves it if it stands there.
  void withhold(int entry);
  // The widget's normal look: that tile of the image, the widget sized to the tile.
  TImageListItem* setNormalLook(TNkGUIComponent& widget, const char* image, int32_t pattern);
  TNkEdit& addNameEdit(const char* name, const char* image, int x, int y, const std::string& text);

  void newKeyCursor();
  void killKeyCursor();
  // Frees the sprite at the head of the engine's list, `times` times: a menu screen holds its
  // panel and the cursor there, so this takes both down.
  void freeFirstSprite(int times);

  void moveFocus(bool withSound);
  // Calls the focused entry's OnClick, as Enter does.
  Transition activateFocused();
  // The keys of a menu screen: the arrows move the focus, Enter activates, Escape goes back.
  Transition keys(const Action& back);
  // The caret shows for 31 frames and hides for 32.
  void blinkCaret();
  // A menu screen's frame up to its own drawing: "mainback", the sprites, the widgets.
  void beginFrame();
  // A whole frame of a menu screen: its keys, and while it is still up the frame with the
  // screen's own drawing, if any, last.
  Transition screenFrame(const Action& back, const std::function<void()>& drawOwn = {});
  void drawWidgets();
  // The cursor draws itself again on top of everything.
  void drawCursor();

 private:
  void highlightYesNo(int selected);
  // Where the arrow leads from that entry, past the entries not offered.
  int32_t follow(int32_t entry, int8_t FocusArrows::*arrow) const;

  Parts parts_;
  std::span<const MenuEntry> entries_;
  std::array<bool, 7> withheld_{};
  CursorPlaces cursorPlaces_;  // what every cursor of the menu reads
  Transition clicked_;         // what the button just activated asks for
};

// Every widget of every list, as the snapshot shows them.
nlohmann::json describeWidgets(const TNkGUI& gui);

}  // namespace nk
