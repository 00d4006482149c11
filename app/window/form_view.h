#pragma once
// What the snapshot and the tests see of the game window: its state and components, read-only.
// It brings the components' own headers, so that whoever reads them can.
#include <cstdint>

#include "app/input/pad_input.h"
#include "app/menus/menu_widgets.h"
#include "app/window/nk_timer.h"
#include "app/window/window_timer.h"
#include "audio/nk_sound3d.h"
#include "audio/sound_board.h"
#include "codec/language.h"
#include "engine/nk_bitmap_font.h"
#include "engine/nk_fader.h"
#include "engine/nk_font.h"
#include "engine/nk_image_list.h"
#include "engine/nk_screen.h"
#include "engine/nk_sprite.h"
#include "engine/sprite.h"
#include "game/game_state.h"
#include "game/key_cursor.h"
#include "game/play_state.h"
#include "platform/host.h"
#include "platform/render_device.h"
#include "ui/nk_button.h"
#include "ui/nk_edit.h"
#include "ui/nk_gui.h"
#include "ui/share_screen.h"

namespace nk {

struct FormView {
  const AppState& GameState;
  const PlayState& Play;
  const TNkSprite& NkSprite1;
  const TNkGUI& NkGUI1;
  const TNkScreen& NkScreen1;
  const TNkFont& NkFont1;
  const TNkBitmapFont& NkBitmapFont1;
  const TNkFader& NkFader1;
  const TNkTimer& NkTimer1;
  const TNkTimer& GameTimer;
  const TNkTimer& AnimTimer;
  const WindowTimer& Timer1;
  const TNkSound3D& Sound3D;
  const SoundBoard& Sounds;
  const TShareScreen& ShareScreen;
  const TNkImageList& ShareList;
  const MenuWidgets& Menu;  // the current menu's widgets and cursor
  int32_t HelpPage;         // the help screen's page
  const RenderDevice& device;
  int64_t ticks;             // frame-timer firings since the start
  const Journal& journal;    // what the game asked of the machine
  const PadInput& Pads;      // the game controllers plugged in
  int32_t effectsVolume;     // the volume every effect is given
  const AudioOutput& audio;  // the sound card
  Language language;         // the edition played
};

}  // namespace nk
