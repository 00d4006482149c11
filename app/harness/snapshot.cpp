/*
 * Turns the game's observable state into a JSON document with nlohmann::json and writes it to a
 * file. makeSnapshot starts with the frame and counters, then lets each part of the game add its
 * own section through its describe function. Text held in Windows-1251 is converted to UTF-8 on
 * the way, since JSON text is UTF-8. writeSnapshot goes through a temporary file beside the
 * target, so the target is replaced whole.
 */
#include "app/harness/snapshot.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/input/pad_input.h"
#include "app/menus/menu_widgets.h"
#include "app/screens/exit_promotion.h"
#include "app/screens/play_screen.h"
#include "app/screens/screen_sprites.h"
#include "app/window/form_view.h"
#include "app/window/sound_setup.h"
#include "codec/cp1251.h"
#include "platform/utf8_path.h"

namespace nk {
namespace {

using nlohmann::json;

// Converts each Windows-1251 string to UTF-8 into a JSON array.
json texts(const std::vector<std::string>& list) {
  json out = json::array();
  for (const std::string& text : list) out.push_back(cp1251ToUtf8(text));
  return out;
}

// The game state record; the table without its unused entry 0.
void describeGameState(const AppState& game, json& out) {
  json hiScores = json::array();
  for (size_t i = 1; i < game.HiScores.size(); ++i) {
    const THiScoreEntry& entry = game.HiScores[i];
    hiScores.push_back({{"Place", cp1251ToUtf8(entry.Place)},
                        {"Name", cp1251ToUtf8(entry.Name)},
                        {"Score", cp1251ToUtf8(entry.Score)}});
  }
  // update merges these keys into the top level of out instead of nesting them, so they sit beside
  // frame and ticks.
  out.update({{"ScreenState", static_cast<int>(game.ScreenState)},
              {"Level", game.Level},
              {"Lives", game.Lives},
              {"Score", game.Score},
              {"MenuIndex", game.MenuIndex},
              {"RightHeld", game.RightHeld},
              {"LeftHeld", game.LeftHeld},
              {"FullScreen", game.FullScreen},
              {"AppliedFullScreen", game.AppliedFullScreen},
              {"MusicOn", game.MusicOn},
              {"SoundOn", game.SoundOn},
              {"PlayerName", cp1251ToUtf8(game.PlayerName)},
              {"HiscoreName", cp1251ToUtf8(game.HiscoreName)},
              {"HiScores", hiScores},
              {"FirstGame", game.FirstGame},
              {"TickCounter", game.TickCounter},
              {"NewHiScore", game.NewHiScore}});
}

// Which of the window's timers run.
json describeTimers(const FormView& form) {
  // Each key maps a form timer to whether it is enabled at the moment of the snapshot.
  return {{"menu", form.NkTimer1.Enabled()},
          {"game", form.GameTimer.Enabled()},
          {"anim", form.AnimTimer.Enabled()},
          {"clock", form.Timer1.Enabled()}};
}

// What the game asked of the machine: message boxes, shell opens, web requests.
void describeJournal(const Journal& journal, json& out) {
  out["messages"] = texts(journal.messages);
  out["opened"] = texts(journal.opened);
  out["requests"] = texts(journal.requests);
}

}  // namespace

nlohmann::json makeSnapshot(const FormView& form, int64_t frame) {
  // frame is the caller's pass number; ticks, presented frames and device resets come from the
  // form and its devices.
  json snapshot = {{"frame", frame},
                   {"ticks", form.ticks},
                   {"framesPresented", form.device.presentedFrames()},
                   {"deviceResets", form.NkScreen1.Resets()}};
  describeGameState(form.GameState, snapshot);
  snapshot["timers"] = describeTimers(form);
  describePlay(form.Play, snapshot);
  snapshot["sprites"] = describeSprites(form.NkSprite1);
  snapshot["widgets"] = describeWidgets(form.NkGUI1);
  snapshot["sounds"] = form.Sounds.played();
  snapshot["music"] = describeTunes(form.Sound3D);
  snapshot["volumes"] = {{"music", form.Sound3D.SoundDevice().volume()}, {"effects", form.effectsVolume}};
  snapshot["audioPaused"] = form.audio.paused();
  snapshot["language"] = languageCode(form.language);
  describeJournal(form.journal, snapshot);
  snapshot["share"] = describePromotion(form.ShareScreen);
  snapshot["pads"] = describePads(form.Pads);
  return snapshot;
}

std::string snapshotText(const FormView& form, int64_t frame) {
  // Indented by two spaces and ended with a newline.
  return makeSnapshot(form, frame).dump(2) + '\n';
}

// Returns false when the temporary file cannot be written or moved into place; the temporary file
// is then removed and any earlier file at path stays as it was.
bool writeSnapshot(const FormView& form, int64_t frame, const std::string& path) {
  // Written beside and moved into place, so whoever watches the file never reads half of one.
  const std::string partial = path + ".partial";
  bool written = false;
  {
    std::ofstream out(utf8Path(partial), std::ios::binary | std::ios::trunc);
    out << snapshotText(form, frame);
    // flush's result tells whether everything reached the stream; the block closes the file before
    // the rename.
    written = static_cast<bool>(out.flush());
  }
  std::error_code error;
  // rename replaces an existing file at path.
  if (written) std::filesystem::rename(utf8Path(partial), utf8Path(path), error);
  if (written && !error) return true;
  // error is reused here, and a failed remove is ignored.
  std::filesystem::remove(utf8Path(partial), error);
  return false;
}

}  // namespace nk
