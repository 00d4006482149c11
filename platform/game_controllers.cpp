/*
 * Brings SDL's game controller subsystem up for the run, loads extra mappings from a text file,
 * and turns SDL controller events into the game's pad calls. GameControllers::start starts the
 * subsystem and then adds the mapping file. The object it returns records the instance ids of the
 * pads it opened in open_, which open, handle and the destructor all share. openPresent opens the
 * pads already plugged in. handle then opens pads as they arrive, closes them as they go, and
 * passes on only the buttons and axes the game knows, and only from pads in open_.
 */
#include "platform/game_controllers.h"

#include <SDL.h>

#include <filesystem>

#include "codec/cp1251.h"
#include "platform/host.h"
#include "platform/text_file.h"
#include "platform/utf8_path.h"

namespace nk {
namespace {

// SDL's community database is some 600 KB, a line a few hundred bytes.
constexpr TextLimits kMappingLimits{4 * 1024 * 1024, 4096};

// Maps SDL's buttons to the game's ten; any other button gives nullopt, so handle drops it.
std::optional<PadButton> padButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// Only the left stick's two axes reach the game; every other axis gives nullopt.
std::optional<PadAxis> padAxis(uint8_t sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    default: return std::nullopt;
  }
}

}  // namespace

// Returns a problem to report, or nullopt when there is none. A missing file and an empty file are
// not problems.
std::optional<std::string> addPadMappingFile(const std::string& path) {
  std::error_code ignored;
  const std::optional<BoundedText> file = readTextFile(path, kMappingLimits);
  if (!file) {
    // A failed read of a file that does not exist is simply no mapping file. The error code is
    // ignored, so a check that itself fails also counts as missing.
    if (!std::filesystem::exists(utf8Path(path), ignored)) return std::nullopt;
    return path + " cannot be read; its controller mappings are not used";
  }
  // A line cut short could still read as a mapping, a wrong one.
  if (file->cut) return path + " is too large; its controller mappings are not used";
  // An empty file adds nothing, so SDL is not asked.
  if (file->text.empty()) return std::nullopt;
  // The stream reads file->text in place. The 4 MB cap in kMappingLimits keeps the size within
  // int. The 1 passed below has SDL free the stream when it is done.
  SDL_RWops* text = SDL_RWFromConstMem(file->text.data(), static_cast<int>(file->text.size()));
  if (SDL_GameControllerAddMappingsFromRW(text, 1) < 0) {
    return path + ": " + SDL_GetError() + "; its controller mappings are not used";
  }
  return std::nullopt;
}

// Returns nullptr, with problem set, only when the subsystem cannot start. A bad mapping file sets
// problem but still returns a working object.
std::unique_ptr<GameControllers> GameControllers::start(const std::string& mappingFile,
                                                        std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    problem = std::string("no game controllers (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (auto fileProblem = addPadMappingFile(mappingFile)) problem = *fileProblem;
  return std::unique_ptr<GameControllers>(new GameControllers());
}

// Closes each pad it opened, by instance id, before the quit that pairs with the init in start.
GameControllers::~GameControllers() {
  for (int id : open_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::openPresent(WindowEvents& events) {
  // Joysticks that are not game controllers are skipped inside open.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i, events);
}

void GameControllers::open(int deviceIndex, WindowEvents& events) {
  // SDL announces the pads there at start as well, which the run has opened by then.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A negative id means there is no device at that index. The contains check keeps padAdded to one
  // call per pad.
  if (id < 0 || open_.contains(id) || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  // The id enters open_ only after a successful open, so a pad that failed to open is tried again
  // on a later added event.
  open_.insert(id);
  const char* name = SDL_GameControllerName(controller);
  // A null name is sent as an empty one.
  events.padAdded(id, utf8ToCp1251(name != nullptr ? name : ""));
}

// Returns true for every controller event, even one it drops, and false for anything else.
bool GameControllers::handle(const SDL_Event& e, WindowEvents& events) {
  switch (e.type) {
    // For an added event, which carries a device index rather than an instance id.
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which, events); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removed event carries an instance id. An erase count of 0 means a pad this object never
      // opened, so the event is ignored.
      if (open_.erase(e.cdevice.which) != 0) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(e.cdevice.which));
        events.padRemoved(e.cdevice.which);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = padButton(e.cbutton.button); button && open_.contains(e.cbutton.which))
        events.padButton(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = padAxis(e.caxis.axis); axis && open_.contains(e.caxis.which))
        events.padAxis(e.caxis.which, *axis, e.caxis.value);
      return true;
    default: return false;
  }
}

}  // namespace nk
