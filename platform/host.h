#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/audio_output.h"
#include "platform/http_client.h"
#include "platform/input_event.h"
#include "platform/pad_controls.h"
#include "platform/render_device.h"

namespace nk {

// What the game asked of the outside world, in order; the headless snapshot shows it.
struct Journal {
  std::vector<std::string> messages;  // message box texts (Windows-1251)
  std::vector<std::string> opened;    // shell open requests (Windows-1251 file names)
  std::vector<std::string> requests;  // HTTP URLs requested
};

// The window's events, delivered to the game on the loop's thread.
class WindowEvents {
 public:
  virtual void keyDown(int virtualKey) = 0;
  virtual void keyUp(int virtualKey) = 0;
  virtual void character(unsigned char cp1251) = 0;
  virtual void mouseMove(int x, int y) = 0;
  virtual void mouseDown(MouseButton button, int x, int y) = 0;
  virtual void mouseUp(MouseButton button, int x, int y) = 0;
  // The second press of a quick left double click, which arrives instead of its mouseDown.
  virtual void mouseDoubleClick(int x, int y) = 0;
  // A game controller came (those plugged in at start come as the run begins) or went; pad is
  // its number for the run, name in Windows-1251.
  virtual void padAdded(int pad, const std::string& name) = 0;
  virtual void padRemoved(int pad) = 0;
  virtual void padButton(int pad, PadButton button, bool down) = 0;
  virtual void padAxis(int pad, PadAxis axis, int value) = 0;
  virtual void activated() = 0;
  // The window lost the keyboard or was minimised: the player looks away.
  virtual void deactivated() = 0;
  // Alt+Enter or F11: full screen on or off.
  virtual void switchFullScreen() = 0;
  // Whether a name is being typed now, so keys are the letters on them.
  virtual bool typing() = 0;
  // The close box or a close request: true lets the window close.
  virtual bool closeQuery() = 0;
  // The window is closing (after closeQuery agreed).
  virtual void closing() = 0;

 protected:
  ~WindowEvents() = default;
};

// How a pass of the loop went.
struct PassEnd {
  bool idled = false;   // the frame timers had their turn
  bool closed = false;  // a close request was agreed to: the window closed
  bool quit = false;    // the run ends without the close path (a signal, or a quit request)
  bool over() const { return closed || quit; }
};

// The machine the game runs on: the window, its loop and device, dialogs and the shell.
class Host {
 public:
  virtual ~Host() = default;

  // One pass of the loop: the clock (waited for, or stepped on), the window's events handed to
  // the game, a close request answered, and the idle step in which the frame timers fire.
  virtual PassEnd pass(WindowEvents& events) = 0;
  // Shows the window before the first pass.
  virtual void show() {}
  // Input for the next pass, handed over before the window's own (a script's, say).
  void post(const InputEvent& event) { posted_.push_back(event); }
  // The player's keys, for the input of this host from now on.
  void setKeyMap(const KeyMap& keys) { rules_.setKeyMap(keys); }

  virtual Application& application() = 0;
  virtual RenderDevice& device() = 0;
  // The sound card; by default none (headless runs and tests): waves are measured, never heard.
  virtual AudioOutput& audio();
  virtual void setCursorVisible(bool visible) = 0;
  // Desktop full screen with the picture scaled to fit, or the normal window.
  virtual void setFullScreen(bool on) = 0;
  // Asks the window to close, as its close box does: the game's closeQuery decides.
  virtual void requestClose() = 0;
  // Ends the run once control is back in the loop, without the close path.
  virtual void requestQuit() = 0;

  // A message box (caption and text in Windows-1251); never blocks a headless run.
  void showMessage(const std::string& text, const std::string& caption);
  // The shell's "open" of a file, link or program; the result is not waited for.
  void shellOpen(const std::string& file, const std::string& parameters);
  // An HTTP GET through the host's client (the system's, makeHttpClient, unless another was set);
  // the reply goes to done at once, or in a browser between two passes.
  void httpGet(const std::string& url, const HttpDone& done);
  void setHttpClient(std::unique_ptr<HttpClient> client) { http_ = std::move(client); }
  const Journal& journal() const { return journal_; }

 protected:
  // Hands what was posted to the game, in order.
  void deliverPosted(WindowEvents& events);
  // Hands input to the game by the rules every host keeps.
  void deliver(const InputEvent& event, WindowEvents& events) { rules_.deliver(event, events); }
  virtual void presentMessage(const std::string& text, const std::string& caption) = 0;
  virtual void launch(const std::string& file, const std::string& parameters) = 0;

 private:
  std::vector<InputEvent> posted_;
  InputRules rules_;
  Journal journal_;
  std::unique_ptr<AudioOutput> silentAudio_;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace nk
