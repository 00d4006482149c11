/*
 * Builds and drives the current menu or dialog from a MenuEntry table. newList keeps the entries,
 * their count and cursor places; addButton and addNameEdit place widgets on them, and withhold
 * hides an entry so focus moves pass over it. Each frame, screenFrame reads the released arrows,
 * Enter and Escape from AppState, moves MenuIndex along the entries' arrows and activates the
 * focused button before drawing. A button's OnClick parks its Transition in clicked_ for
 * activateFocused to return.
 */
#include "app/menus/menu_widgets.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/input/name_typing.h"
#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "codec/cp1251.h"
#include "engine/image_list_collection.h"
#include "engine/image_list_item.h"
#include "game/game_state.h"
#include "game/key_cursor.h"
#include "game/world.h"
#include "platform/keys.h"
#include "ui/nk_button.h"
#include "ui/nk_edit.h"
#include "ui/nk_gui.h"

namespace nk {

namespace {

// Yes and No of every yes/no dialog; the cursor points at the focused one from its far side.
constexpr MenuEntry kYesNo[] = {
    {"b_yes", 320, 500, {422, 505, 0.4f, true}, columnArrows(0, 2)},
    {"b_no", 410, 390, {335, 395, 0.4f, false}, columnArrows(1, 2)},
};

}  // namespace

void MenuWidgets::newList(std::span<const MenuEntry> entries, std::optional<float> cursorScaleFirst) {
  freeList();
  // MenuButtons and withheld_ have seven slots. A longer table throws, after freeList has already
  // cleared the old list.
  if (entries.size() > MenuButtons.size()) throw std::length_error("a menu has at most seven entries");
  // Only a view is kept, so the table must outlive the list, as the file-level kYesNo does.
  entries_ = entries;
  MenuButtonCount = static_cast<int32_t>(entries.size());
  for (const MenuEntry& entry : entries) cursorPlaces_.entries.push_back(entry.cursor);
  cursorPlaces_.scaleFirst = cursorScaleFirst;
  MenuList = &parts_.gui.CreateList();
  MenuList->Name = "GUI2";
  MenuList->BringToFront();
}

void MenuWidgets::newYesNoList(Action yes, Action no) {
  newList(kYesNo);
  // This is set after newList, because the freeList inside it resets cursorPlaces_.
  cursorPlaces_.yesNo = true;
  addButton(0, std::move(yes), true);
  addButton(1, std::move(no), true);
}

void MenuWidgets::freeList() {
  if (MenuList != nullptr) MenuList->Destroy();
  MenuList = nullptr;
  MenuButtons.fill(nullptr);
  ActiveEdit = nullptr;
  entries_ = {};
  withheld_.fill(false);
  // Resetting entries_ and withheld_ keeps focus moves and withhold from reading a menu that is
  // gone, and emptying cursorPlaces_ stops places from piling up across menus.
  cursorPlaces_ = {};
}

void MenuWidgets::withhold(int entry) {
  const auto index = static_cast<size_t>(entry);
  if (index >= entries_.size()) throw std::out_of_range("no menu entry " + std::to_string(entry));
  withheld_[index] = true;
  if (MenuButtons[index] != nullptr) MenuButtons[index]->Visible = false;
  int32_t& focus = parts_.game.MenuIndex;
  // Example, kYesNo with the focus on Yes: withhold(0) follows Yes's Down to No. In a row, where
  // Down leads back to the entry itself, Right is tried next.
  if (focus == entry) focus = follow(focus, &FocusArrows::down);
  if (focus == entry) focus = follow(focus, &FocusArrows::right);
}

int32_t MenuWidgets::follow(int32_t entry, int8_t FocusArrows::*arrow) const {
  // Example: in a column of three with entry 1 withheld, Down from 0 leads to 1, is passed on to
  // 2, and 2 is returned.
  int32_t target = entries_[static_cast<size_t>(entry)].arrows.*arrow;
  // Every entry may be passed once at most: a menu that withholds all it has stays put.
  for (size_t steps = 0; steps < entries_.size() && withheld_[static_cast<size_t>(target)]; ++steps)
    target = entries_[static_cast<size_t>(target)].arrows.*arrow;
  // Still being on a withheld entry after passing each entry once means none is offered that way,
  // so the entry itself is returned.
  return withheld_[static_cast<size_t>(target)] ? entry : target;
}

TNkButton& MenuWidgets::addButton(int entry, Action action, bool selectable, const char* picture) {
  if (entry < 0 || static_cast<size_t>(entry) >= entries_.size())
    throw std::out_of_range("no menu entry " + std::to_string(entry));
  const MenuEntry& place = entries_[static_cast<size_t>(entry)];
  auto& button = MenuList->Create<TNkButton>();
  button.Name = std::to_string(entry);
  button.Caption.clear();
  // The menus are driven from the keyboard; the pointer neither highlights nor clicks them.
  button.Enabled = false;
  // A given picture overrides the entry's own. Tile 0 is the normal look and, for a selectable
  // button, tile 1 overlays it while Selected.
  TImageListItem* look = setNormalLook(button, picture != nullptr ? picture : place.picture, 0);
  if (selectable) {
    button.SetStateImage(TNkGUIComponent::stOverlay, look);
    button.SetStatePattern(TNkGUIComponent::stOverlay, 1);
  }
  button.X = place.x;
  button.Y = place.y;
  // The action runs only when activateFocused calls OnClick, which parks its Transition in
  // clicked_ for that call to return.
  button.OnClick = [this, action = std::move(action)](TNkGUIComponent&) { clicked_ = action(); };
  MenuButtons[static_cast<size_t>(entry)] = &button;
  return button;
}

TImageListItem* MenuWidgets::setNormalLook(TNkGUIComponent& widget, const char* image, int32_t pattern) {
  TImageListItem* picture = parts_.world.images.Find(image);
  widget.SetStateImage(TNkGUIComponent::stNormal, picture);
  widget.SetStatePattern(TNkGUIComponent::stNormal, pattern);
  if (picture != nullptr) {
    widget.Width = picture->TileWidth();
    widget.Height = picture->TileHeight();
  }
  return picture;
}

TNkEdit& MenuWidgets::addNameEdit(const char* name, const char* image, int x, int y,
                                  const std::string& text) {
  auto& edit = MenuList->Create<TNkEdit>();
  edit.Name = name;
  edit.Enabled = false;
  setNormalLook(edit, image, -1);
  edit.X = x;
  edit.Y = y;
  edit.MaxLength = 10;
  edit.TextMargin = 3;
  edit.Text = text;
  // Keys the font lacks become the Russian layout's letter on the same key, and this edit becomes
  // the one blinkCaret blinks.
  edit.OnKeyDown = typeOnEitherLayout();
  ActiveEdit = &edit;
  return edit;
}

void MenuWidgets::newKeyCursor() {
  KeyCursor = new TKeyCurs(parts_.world, parts_.game, cursorPlaces_);
  KeyCursor->OnHighlight = [this](int selected) { highlightYesNo(selected); };
}

void MenuWidgets::killKeyCursor() {
  if (KeyCursor != nullptr) KeyCursor->Dead();
  KeyCursor = nullptr;
}

void MenuWidgets::freeFirstSprite(int times) {
  TNkSprite& sprites = parts_.world.sprites;
  for (int i = 0; i < times; ++i) {
    TSprite* first = sprites.Items(0);
    if (first == KeyCursor) KeyCursor = nullptr;
    delete first;
  }
}

void MenuWidgets::highlightYesNo(int selected) {
  for (size_t i = 0; i < 2; ++i) {
    if (MenuButtons[i] != nullptr) MenuButtons[i]->Selected = static_cast<int>(i) == selected;
  }
}

void MenuWidgets::moveFocus(bool withSound) {
  static constexpr std::pair<int, int8_t FocusArrows::*> kArrows[] = {{vk::Up, &FocusArrows::up},
                                                                      {vk::Down, &FocusArrows::down},
                                                                      {vk::Left, &FocusArrows::left},
                                                                      {vk::Right, &FocusArrows::right}};
  AppState& game = parts_.game;
  int32_t& index = game.MenuIndex;
  for (const auto& [code, arrow] : kArrows) {
    // takeReleased runs first for every arrow, whatever the focus. A focus outside the entries
    // only skips the move, since follow indexes entries_ with it.
    if (!takeReleased(game, code) || index < 0 || static_cast<size_t>(index) >= entries_.size()) continue;
    const int32_t target = follow(index, arrow);
    if (target == index) continue;
    index = target;
    // The sound plays only for a move that changed the focus. Arrows released in one frame move it
    // in Up, Down, Left, Right order.
    if (withSound) parts_.sounds.playEffect("menumove");
  }
  // An entry the menu does not have comes round to one it has.
  if (index > MenuButtonCount - 1) index = 0;
  if (index < 0) index = MenuButtonCount - 1;
}

Transition MenuWidgets::activateFocused() {
  const int32_t index = parts_.game.MenuIndex;
  if (index < 0 || index >= MenuButtonCount) return {};
  TNkGUIComponent* entry = MenuButtons[static_cast<size_t>(index)];
  if (entry == nullptr || !entry->OnClick) return {};
  entry->OnClick(*entry);
  return std::exchange(clicked_, {});
}

Transition MenuWidgets::keys(const Action& back) {
  moveFocus(true);
  if (takeReleased(parts_.game, vk::Return)) {
    // An activation asking for no change still lets Escape be checked in the same frame.
    if (Transition next = activateFocused(); !next.empty()) return next;
  }
  if (takeReleased(parts_.game, vk::Escape)) return back();
  return {};
}

void MenuWidgets::blinkCaret() {
  constexpr int32_t kHidesEvery = 31, kShowsEvery = 63;
  int32_t& blink = parts_.game.BlinkCounter;
  // From 1 after a show, frames 1 to 30 keep the caret and 31 hides it (62 again). 63 shows it and
  // restarts the counter, which the increment makes 1: 31 frames shown, 32 hidden. ActiveEdit must
  // be set.
  if (blink % kHidesEvery == 0) {
    ActiveEdit->CaretText.clear();
  } else if (blink % kShowsEvery == 0) {
    ActiveEdit->CaretText = "_";
    blink = 0;
  }
  ++blink;
}

void MenuWidgets::beginFrame() {
  menuStep(parts_.world.sprites);
  parts_.frame.begin();
  parts_.frame.picture("mainback", 1);
  parts_.world.sprites.Draw();
  parts_.gui.Draw();
}

Transition MenuWidgets::screenFrame(const Action& back, const std::function<void()>& drawOwn) {
  Transition next = keys(back);
  if (!next.empty()) return next;
  beginFrame();
  if (drawOwn) drawOwn();
  parts_.frame.end();
  return {};
}

void MenuWidgets::drawWidgets() { parts_.gui.Draw(); }

void MenuWidgets::drawCursor() {
  if (KeyCursor != nullptr) KeyCursor->Draw();
}

nlohmann::json describeWidgets(const TNkGUI& gui) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& list : gui.Lists()) {
    for (const auto& widget : list->Widgets()) {
      // Each widget gives its own shown text. Names and texts are converted from Windows-1251 to
      // UTF-8.
      const std::string& text = widget->shownText();
      out.push_back({{"list", cp1251ToUtf8(list->Name)},
                     {"id", widget->ID},
                     {"name", cp1251ToUtf8(widget->Name)},
                     {"x", widget->X},
                     {"y", widget->Y},
                     {"visible", widget->Visible},
                     {"selected", widget->Selected},
                     {"focused", gui.Mouse.FocusID == widget->ID},
                     {"text", cp1251ToUtf8(text)}});
    }
  }
  return out;
}

}  // namespace nk
