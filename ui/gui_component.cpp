/*
 * Base behaviour for GUI widgets. A widget gets its ID from the GUI on construction and gives it
 * back on destruction, and takes its font, colour and scale from the GUI's bitmap font when there
 * is one. Event handlers run through fire(), which afterwards asks the GUI whether the ID still
 * names this widget, so callers stop if the handler freed it. Draw() picks the normal, hover or
 * pressed look from the mouse state, draws it and advances that look's frame animation.
 */
#include "ui/gui_component.h"

#include "engine/image_list_item.h"
#include "ui/gui_font.h"
#include "ui/nk_gui.h"

namespace nk {

// With no GUI font, text defaults to white at scale 1.
TNkGUIComponent::TNkGUIComponent(TNkGUIList& list)
    : ID(list.GUI.enrol(this)),
      List(list),
      Font(list.GUI.NkBitmapFont),
      FontColor(Font != nullptr ? Font->Color() : 0xFFFFFFFF),
      ScaleX(Font != nullptr ? Font->ScaleX() : 1.0f),
      ScaleY(Font != nullptr ? Font->ScaleY() : 1.0f) {}

TNkGUIComponent::~TNkGUIComponent() { List.GUI.forget(ID); }

const std::string& TNkGUIComponent::shownText() const {
  static const std::string kNone;
  return kNone;
}

TNkGUI& TNkGUIComponent::GUI() const { return List.GUI; }

void TNkGUIComponent::SetStatePattern(int state, int32_t pattern) {
  WidgetLook& s = States[static_cast<size_t>(state)];
  s.PatternIndex = pattern;
  // Setting a pattern also makes it the start of that state's animation.
  s.AnimStart = pattern;
}

void TNkGUIComponent::BringToFront() { List.MoveToEnd(*this); }

void TNkGUIComponent::Destroy() { List.Remove(*this); }

// Returns false when the handler destroyed this widget; callers must then touch no member.
bool TNkGUIComponent::fire(const NotifyEvent& event) {
  if (!event) return true;
  TNkGUI& gui = GUI();
  const int32_t id = ID;
  // The copy keeps the handler alive even if the widget, and with it the member, is destroyed
  // during the call.
  const NotifyEvent handler = event;  // kept alive even if the handler frees this widget
  handler(*this);
  return gui.Widget(id) == this;
}

void TNkGUIComponent::Click() { fire(OnClick); }

void TNkGUIComponent::DblClick() { fire(OnDblClick); }

void TNkGUIComponent::MouseEnter() {
  if (!fire(OnMouseEnter)) return;
  // Looks restart only if the widget survived the handler.
  for (int s = 0; s < 4; ++s) ResetAnimation(s);
}

void TNkGUIComponent::MouseLeave() {
  if (!fire(OnMouseLeave)) return;
  for (int s = 0; s < 4; ++s) ResetAnimation(s);
}

void TNkGUIComponent::KeyDown(bool, uint16_t& key, ShiftState shift) {
  if (!OnKeyDown) return;
  const KeyEvent handler = OnKeyDown;
  handler(*this, key, shift);
}

void TNkGUIComponent::Animate(int state) {
  WidgetLook& s = States[static_cast<size_t>(state)];
  if (s.AnimFinished) return;
  // A frame advances every AnimSpeed / 10 calls, counted by one AnimTick shared by all states:
  // AnimSpeed 50 moves on every fifth call.
  if (++AnimTick < s.AnimSpeed / 10) return;
  AnimTick = 0;
  if (!s.AnimReverse) {
    // Frames run from AnimStart to AnimStart + AnimCount: with start 2 and count 3 they go 2, 3,
    // 4, 5, then back to 2 when looping, or stop at 5.
    if (++s.PatternIndex > s.AnimStart + s.AnimCount) {
      if (s.AnimLoop) {
        s.PatternIndex = s.AnimStart;
      } else {
        s.AnimFinished = true;
        s.PatternIndex = s.AnimStart + s.AnimCount;
      }
    }
  } else if (--s.PatternIndex < s.AnimStart + 1) {
    if (s.AnimLoop) {
      s.PatternIndex = s.AnimStart + s.AnimCount;
    } else {
      s.AnimFinished = true;
      s.PatternIndex = s.AnimStart;
    }
  }
}

void TNkGUIComponent::ResetAnimation(int state) {
  WidgetLook& s = States[static_cast<size_t>(state)];
  s.PatternIndex = s.AnimReverse ? s.AnimStart + s.AnimCount : s.AnimStart;
  s.AnimFinished = false;
}

void TNkGUIComponent::Draw() {
  const MouseState& m = GUI().Mouse;
  // Not hovered gives normal; hovered with the left button down gives pressed, otherwise hover; a
  // state without an image falls back to normal.
  int s = m.HoverID != ID ? stNormal : m.LeftDown ? stPressed : stHover;
  if (States[static_cast<size_t>(s)].Image == nullptr) s = stNormal;
  const WidgetLook& look = States[static_cast<size_t>(s)];
  if (look.Image != nullptr) {
    // Color is split as ARGB: red from bits 16 to 23, green 8 to 15, blue 0 to 7 and alpha 24 to
    // 31.
    look.Image->DrawRect(IntRect{X, Y, X + Width, Y + Height}, 0, 0, Rotation, 0.5f, 0.5f, 1, 1,
                         static_cast<uint8_t>(look.Color >> 16), static_cast<uint8_t>(look.Color >> 8),
                         static_cast<uint8_t>(look.Color), static_cast<uint8_t>(look.Color >> 24), FlipV,
                         FlipH, look.PatternIndex, look.BlendMode);
  }
  if (look.Animate) Animate(s);
}

void TNkGUIComponent::drawOverlay(bool show, float angle) {
  const WidgetLook& overlay = States[stOverlay];
  if (show && overlay.Image != nullptr) {
    overlay.Image->DrawColor(X, Y, angle, 0.5f, 0.5f, 1, 1, overlay.Color, FlipV, FlipH, overlay.PatternIndex,
                             overlay.BlendMode);
  }
  // The overlay animation advances even while the overlay is not shown.
  if (overlay.Animate) Animate(stOverlay);
}

}  // namespace nk
