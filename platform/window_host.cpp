#include "platform/window_host.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "codec/cp1251.h"
#include "platform/files.h"
#include "platform/game_controllers.h"
#include "platform/keys.h"
#include "platform/run_signals.h"
#include "platform/shell.h"
#include "platform/window_device.h"
#include "platform/window_loop.h"

namespace nk {
namespace {

InputEvent mouseButtonEvent(const SDL_MouseButtonEvent& e) {
  const MouseButton button = e.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : e.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                            : MouseButton::Middle;
  using Kind = InputEvent::Kind;
  // Every second click of a run counts as a double click, as on Windows.
  const bool doubleClick = button == MouseButton::Left && e.clicks >= 2 && e.clicks % 2 == 0;
  const Kind kind = e.type == SDL_MOUSEBUTTONUP ? Kind::MouseUp
                    : doubleClick               ? Kind::DoubleClick
                                                : Kind::MouseDown;
  return {.kind = kind, .x = e.x, .y = e.y, .mouse = button};
}

InputEvent keyEvent(const SDL_KeyboardEvent& e) {
  const auto kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  return {.kind = kind,
          .code = virtualKeyFromSdl(e.keysym.scancode, e.keysym.sym),
          .place = virtualKeyOfPlace(e.keysym.scancode),
          .alt = (e.keysym.mod & KMOD_ALT) != 0};
}

// The smallest window: a quarter of the picture's area, which it fills smoothly.
constexpr int kSmallestPart = 2;

bool framed(Uint32 flags) {
  return (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
}

// Whether enough of the frame lies on some display to take hold of it.
bool onSomeDisplay(const WindowFrame& frame) {
  constexpr int kGrip = 64;
  const SDL_Rect window{frame.x, frame.y, frame.width, frame.height};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds, common;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 &&
        SDL_IntersectRect(&window, &bounds, &common) == SDL_TRUE && common.w >= kGrip && common.h >= kGrip)
      return true;
  }
  return false;
}

// The window as the player left it, or at the first start the largest whole scale of the
// picture that fits the desktop, centred; a place no display shows any more is given up.
WindowFrame openingFrame(const WindowSetup& setup) {
  const int smallestWidth = setup.pictureWidth / kSmallestPart,
            smallestHeight = setup.pictureHeight / kSmallestPart;
  if (setup.frame && setup.frame->width >= smallestWidth && setup.frame->height >= smallestHeight) {
    WindowFrame frame = *setup.frame;
    if (!onSomeDisplay(frame)) frame.x = frame.y = SDL_WINDOWPOS_CENTERED;
    return frame;
  }
  SDL_Rect usable{0, 0, setup.pictureWidth, setup.pictureHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = largestWholeScale(usable.w, usable.h, setup.pictureWidth, setup.pictureHeight);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.pictureWidth * scale,
          setup.pictureHeight * scale};
}

}  // namespace

struct WindowHost::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowLoop> loop = makeWindowLoop();
  Application app{loop->clock()};
  std::unique_ptr<WindowDevice> display;
  RenderDevice* frames = nullptr;  // the loop's, in front of the display's device
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<GameControllers> pads;
  WindowFrame frame;  // the last size and place it had in a frame of its own
  // It opens where the player left it; some window managers put it off by their frame round it.
  bool placing = false;
  bool maximised = false;
  bool closeRequested = false;
  bool quit = false;
  bool padsOpened = false;

  ~Impl() {
    pads.reset();
    audio.reset();
    loop.reset();
    display.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void handle(const SDL_Event& e, WindowEvents& events, WindowHost& host);
  void windowChanged(const SDL_WindowEvent& e, WindowEvents& events, WindowHost& host);
};

std::unique_ptr<WindowHost> WindowHost::create(const WindowSetup& setup, Failure& failure) {
  // The close box is the game's to answer; only a signal quits outright.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Where the system scales windows for high-DPI displays, the window is sized in the desktop's
  // units and drawn in its own pixels instead of being blown up blurred.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure.reason = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; only use them when asked to.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    failure.reason = "cannot open a window (no display found)";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  const int width = setup.pictureWidth, height = setup.pictureHeight;
  impl->frame = openingFrame(setup);
  impl->placing = impl->frame.x != SDL_WINDOWPOS_CENTERED;
  impl->maximised = setup.maximised;
  // A high-DPI display gets the picture in its own pixels, not blown up by the desktop.
  impl->window = SDL_CreateWindow(cp1251ToUtf8(setup.title).c_str(), impl->frame.x, impl->frame.y,
                                  impl->frame.width, impl->frame.height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl->window == nullptr) {
    failure.reason = std::string("cannot create the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Where SDL put it (the desktop's middle, at the first start).
  SDL_GetWindowPosition(impl->window, &impl->frame.x, &impl->frame.y);
  SDL_SetWindowMinimumSize(impl->window, width / kSmallestPart, height / kSmallestPart);
  impl->display = createWindowDevice(impl->window, width, height, windowDrawsWithRenderer(), failure.reason);
  if (!impl->display) {
    failure.noDevice = true;
    return nullptr;
  }
  impl->display->setScaling(setup.scaling);
  impl->frames = &impl->loop->frames(*impl->display);
  std::string audioError;
  impl->audio = openDeviceAudio(audioError);
  if (!impl->audio) {
    // The game plays on without sound rather than not at all.
    std::fprintf(stderr, "nokturo: %s; playing without sound.\n", audioError.c_str());
    impl->audio = makeSilentAudio(impl->loop->clock());
  }
  std::string padProblem;
  impl->pads = GameControllers::start(nativePath(kPadMappingFile), padProblem);
  // Without pads, or without the player's mappings, the keyboard still plays.
  if (!padProblem.empty()) std::fprintf(stderr, "nokturo: %s.\n", padProblem.c_str());
  return std::unique_ptr<WindowHost>(new WindowHost(std::move(impl)));
}

void showMessageWithoutWindow(const std::string& text, const std::string& caption) {
  // Without the video driver SDL only tries other message systems than the display's own.
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, cp1251ToUtf8(caption).c_str(), cp1251ToUtf8(text).c_str(),
                           nullptr);
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowHost::WindowHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowHost::~WindowHost() = default;

Application& WindowHost::application() { return impl_->app; }
RenderDevice& WindowHost::device() { return *impl_->frames; }
AudioOutput& WindowHost::audio() { return *impl_->audio; }

void WindowHost::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void WindowHost::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowHost::requestClose() { impl_->closeRequested = true; }

void WindowHost::requestQuit() { impl_->quit = true; }

void WindowHost::show() {
  SDL_ShowWindow(impl_->window);
  if (impl_->maximised) SDL_MaximizeWindow(impl_->window);
  SDL_StartTextInput();
}

WindowFrame WindowHost::frame() const { return impl_->frame; }

bool WindowHost::maximised() const { return impl_->maximised; }

void WindowHost::presentMessage(const std::string& text, const std::string& caption) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, cp1251ToUtf8(caption).c_str(),
                           cp1251ToUtf8(text).c_str(), impl_->window);
}

void WindowHost::launch(const std::string& file, const std::string& parameters) {
  // An address goes to the opener as it is; a file is looked up where the layout keeps it.
  openWithSystem(isWebAddress(file) ? file : nativePath(file), cp1251ToUtf8(parameters));
}

void WindowHost::Impl::handle(const SDL_Event& e, WindowEvents& events, WindowHost& host) {
  switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const InputEvent key = keyEvent(e.key); key.code != 0 || key.place != 0) host.deliver(key, events);
      break;
    case SDL_TEXTINPUT:
      for (char c : utf8ToCp1251(e.text.text))
        host.deliver({.kind = InputEvent::Kind::Character, .code = static_cast<unsigned char>(c)}, events);
      break;
    // The pointer comes in the window's units; the game wants the picture's pixels, bars and
    // scaling taken off (outside the picture they run past its edges).
    case SDL_MOUSEMOTION: {
      const PicturePoint at = display->pictureAt(e.motion.x, e.motion.y);
      host.deliver({.kind = InputEvent::Kind::MouseMove, .x = at.x, .y = at.y}, events);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      InputEvent button = mouseButtonEvent(e.button);
      const PicturePoint at = display->pictureAt(button.x, button.y);
      button.x = at.x;
      button.y = at.y;
      host.deliver(button, events);
      break;
    }
    case SDL_WINDOWEVENT: windowChanged(e.window, events, host); break;
    // A lost render target takes the frame's picture with it: everything is made and drawn again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: display->markLost(); break;
    default:
      if (pads) pads->handle(e, events);
      break;
  }
}

void WindowHost::Impl::windowChanged(const SDL_WindowEvent& e, WindowEvents& events, WindowHost& host) {
  const Uint32 flags = SDL_GetWindowFlags(window);
  // The first place the window manager gives it, put right once: a manager that takes the place
  // asked for as its frame's would push the window down and right by the frame at every start.
  if (e.event == SDL_WINDOWEVENT_MOVED && std::exchange(placing, false) &&
      (e.data1 != frame.x || e.data2 != frame.y)) {
    SDL_SetWindowPosition(window, 2 * frame.x - e.data1, 2 * frame.y - e.data2);
    return;
  }
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: closeRequested = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.activated(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: host.deliver({.kind = InputEvent::Kind::FocusLost}, events); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: loop->setRefreshRate(display->refreshRate()); break;
    // The picture is fitted to the window anew; a still picture is shown again at once.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: display->showAgain(); break;
    default: break;
  }
  if ((flags & SDL_WINDOW_FULLSCREEN) == 0 && (flags & SDL_WINDOW_MINIMIZED) == 0)
    maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (framed(flags) && (e.event == SDL_WINDOWEVENT_MOVED || e.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    SDL_GetWindowPosition(window, &frame.x, &frame.y);
    SDL_GetWindowSize(window, &frame.width, &frame.height);
  }
  // Nobody hears the game while it is minimised.
  audio->setPaused((flags & SDL_WINDOW_MINIMIZED) != 0);
}

PassEnd WindowHost::pass(WindowEvents& events) {
  Impl& s = *impl_;
  PassEnd end;
  // The pads plugged in at start come as the run begins.
  if (s.pads && !std::exchange(s.padsOpened, true)) s.pads->openPresent(events);
  if (!s.closeRequested) s.loop->waitForWork(s.app);
  deliverPosted(events);
  SDL_Event e;
  while (!s.quit && SDL_PollEvent(&e) != 0) s.handle(e, events, *this);
  if (takeDeviceLossRequest()) s.display->markLost();
  if (s.quit || quitSignalled()) {
    end.quit = true;
    return end;
  }
  if (std::exchange(s.closeRequested, false) && events.closeQuery()) {
    events.closing();
    end.closed = true;
    return end;
  }
  s.loop->idle(s.app);
  end.idled = true;
  return end;
}

}  // namespace nk
