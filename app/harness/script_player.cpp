/*
 * Plays a parsed script into the game's loop one pass at a time. before(n) posts the events whose
 * frame is n to the host as input and remembers where they began. after(n) walks the same range
 * once the pass has run and writes the screenshots and dumps among them. Both indices rely on the
 * events being sorted by frame. Any failed capture is remembered for the caller.
 */
#include "app/harness/script_player.h"

#include <algorithm>
#include <cstdio>

#include "app/harness/snapshot.h"
#include "app/window/form1.h"
#include "app/window/form_view.h"
#include "engine/png_writer.h"

namespace nk {
namespace {

// A script's pad commands all work one pad, plugged in from the start.
constexpr int kScriptPad = 0;

}  // namespace

ScriptPlayer::ScriptPlayer(const std::vector<ScriptEvent>& script, Host& host, const TForm1& form,
                           WindowEvents& input)
    : script_(script), host_(host), form_(form) {
  using Kind = ScriptEvent::Kind;
  // The pad is announced only when the script uses one, so a run without pad commands sees no pad.
  if (std::any_of(script.begin(), script.end(), [](const ScriptEvent& e) {
        return e.kind == Kind::PadDown || e.kind == Kind::PadUp || e.kind == Kind::PadAxis;
      }))
    input.padAdded(kScriptPad, "Script pad");
}

void ScriptPlayer::before(int64_t pass) {
  // first_ keeps the start of this pass's events so that after() can revisit them.
  first_ = next_;
  while (next_ < script_.size() && script_[next_].frame == pass) post(script_[next_++]);
}

void ScriptPlayer::after(int64_t pass) {
  // The frame check stops at the end of this pass's events.
  for (size_t i = first_; i < next_ && script_[i].frame == pass; ++i) {
    if (!capture(script_[i])) captureFailed_ = true;
  }
}

void ScriptPlayer::post(const ScriptEvent& e) {
  using Kind = ScriptEvent::Kind;
  using Input = InputEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown: host_.post({.kind = Input::KeyDown, .code = e.key}); break;
    case Kind::KeyUp: host_.post({.kind = Input::KeyUp, .code = e.key}); break;
    case Kind::Char: host_.post({.kind = Input::Character, .code = e.key}); break;
    case Kind::Mouse: host_.post({.kind = Input::MouseMove, .x = e.x, .y = e.y}); break;
    case Kind::Click:
    case Kind::DoubleClick:
      // A click is a move, a press and a release at one point, all posted in the same pass;
      // DoubleClick swaps the press for a double-click.
      host_.post({.kind = Input::MouseMove, .x = e.x, .y = e.y});
      host_.post({.kind = e.kind == Kind::Click ? Input::MouseDown : Input::DoubleClick, .x = e.x, .y = e.y});
      host_.post({.kind = Input::MouseUp, .x = e.x, .y = e.y});
      break;
    case Kind::PadDown:
    case Kind::PadUp:
      host_.post({.kind = Input::PadButton,
                  .code = kScriptPad,
                  .button = static_cast<PadButton>(e.key),
                  .down = e.kind == Kind::PadDown});
      break;
    case Kind::PadAxis:
      host_.post({.kind = Input::PadAxis, .code = kScriptPad, .x = e.x, .axis = static_cast<PadAxis>(e.key)});
      break;
    // Close asks the host to close instead of posting input; screenshots and dumps are handled in
    // after().
    case Kind::Close: host_.requestClose(); break;
    case Kind::Screenshot:
    case Kind::Dump: break;
  }
}

bool ScriptPlayer::capture(const ScriptEvent& e) {
  bool ok = true;
  if (e.kind == ScriptEvent::Kind::Screenshot) {
    RenderDevice& d = host_.device();
    // The screenshot reads back the device's current frame at the device's own size.
    ok = writePng(e.file, d.width(), d.height(), d.readFrame());
  } else if (e.kind == ScriptEvent::Kind::Dump) {
    // A dump is stamped with its script frame.
    ok = writeSnapshot(form_.view(), e.frame, e.file);
  }
  if (!ok) std::fprintf(stderr, "nokturo: cannot write %s\n", e.file.c_str());
  return ok;
}

}  // namespace nk
