/*
 * Builds the game window: the constructor creates and wires every engine component, the frame
 * timers and the screens, then FormCreate loads pictures, sizes the screen and reads Config.cfg,
 * and FormShow starts the menu timer and audio. The three frame timers share one tick counter and
 * one PadInput, so a frame from any of them counts once and ends with the pads' frame step. Input
 * reaches the widget layer first and only what it leaves goes to the form's handlers. A refused
 * close is remembered and answered by the current screen on a later frame, and FormDestroy stops
 * the tunes and drops the effects before the window goes.
 */
#include "app/window/form1.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "app/screens/help_screen.h"
#include "app/screens/main_menu.h"
#include "app/screens/screen_table.h"
#include "app/settings/config_file.h"
#include "app/window/form_view.h"
#include "app/window/game_font.h"
#include "app/window/nk_timer.h"
#include "app/window/sound_setup.h"
#include "app/window/system_font_text.h"
#include "app/window/window_timer.h"
#include "audio/nk_music.h"
#include "audio/nk_sound3d.h"
#include "engine/color.h"
#include "engine/nk_bitmap_font.h"
#include "engine/nk_fader.h"
#include "engine/nk_font.h"
#include "engine/nk_image_list.h"
#include "engine/nk_screen.h"
#include "engine/nk_sprite.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "ui/gui_bitmap_font.h"
#include "ui/nk_edit.h"
#include "ui/nk_gui.h"
#include "ui/share_screen.h"

namespace nk {

namespace {

// After each frame the pads see the screen it left the game on.
std::unique_ptr<TNkTimer> makeFrameTimer(Application& app, int64_t& ticks, PadInput& pads,
                                         TNkTimer::Handler handler) {
  // The settings every frame timer of the window is created with.
  auto timer = std::make_unique<TNkTimer>(app);
  // Each timer starts stopped; FormShow enables the menu timer, and handOver passes frames between
  // timers later.
  timer->SetEnabled(false);
  timer->SetTargetFPS(0);
  timer->SetMinFPS(10);
  timer->SetMaxFPS(120);
  timer->SetFPSWarningFrames(10);
  timer->SetLossyMode(false);
  // ticks and pads are captured by reference, so both must outlive the timer; in TForm1 both are
  // members declared before the timers. The count is raised before the handler runs, so the
  // handler already sees its own frame counted.
  timer->OnTimer = [&ticks, &pads, handler = std::move(handler)](TNkTimer& sender) {
    ++ticks;
    handler(sender);
    pads.frame();
  };
  return timer;
}

}  // namespace

// Members are initialised in declaration order, so world can read NkSprite1 and NkImageList1, and
// levelBuilder can take world, Play and random: all are declared before them.
TForm1::TForm1(Host& windowHost, FormOptions formOptions)
    : host(windowHost),
      options(std::move(formOptions)),
      Pads({[this](int key, bool down) { down ? keyDown(key) : keyUp(key); },
            [this] { return GameState.ScreenState; }, [this] { return currentScreen().nameEdit(); }}),
      messages(windowHost),
      NkImageList1(std::make_unique<TNkImageList>(messages)),
      ShareList(std::make_unique<TNkImageList>(messages)),
      NkSprite1(std::make_unique<TNkSprite>(messages)),
      world{*NkSprite1, NkImageList1->ImageList(), 1},
      levelBuilder(world, Play, random) {
  NkFont1 = std::make_unique<TNkFont>();
  NkFont2 = std::make_unique<TNkFont>();
  NkFont3 = std::make_unique<TNkFont>();
  NkBitmapFont1 = std::make_unique<TNkBitmapFont>();
  NkFader1 = std::make_unique<TNkFader>();
  NkGUI1 = std::make_unique<TNkGUI>(host.application().clock());
  NkScreen1 = std::make_unique<TNkScreen>(host);
  NkScreen1->CenterX = 400;
  NkScreen1->CenterY = 300;
  NkScreen1->ShowMouseCursor = false;
  NkImageList1->SetNkScreen(*NkScreen1);
  ShareList->SetNkScreen(*NkScreen1);
  // Each text font draws on the one screen the image lists use.
  for (TNkFont* font : {NkFont1.get(), NkFont2.get(), NkFont3.get()}) font->SetNkScreen(*NkScreen1);
  // Image index 0, white, line space 10, scale 1, no spacing, top-left: the font's own defaults.
  NkBitmapFont1->SetNkScreen(*NkScreen1);
  NkBitmapFont1->SetNkImageList(NkImageList1.get());
  NkFader1->NkScreen = NkScreen1.get();
  NkGUI1->SetNkScreen(*NkScreen1);
  NameEditFont = std::make_unique<TNkBitmapFont>();
  NameEditFont->SetNkScreen(*NkScreen1);
  guiFont = std::make_unique<GuiBitmapFont>(*NkBitmapFont1);
  nameEditGuiFont = std::make_unique<GuiBitmapFont>(*NameEditFont);
  NkGUI1->NkBitmapFont = guiFont.get();
  Application& app = host.application();
  // All three timers raise the same frameTicks_ counter and step the same Pads.
  NkTimer1 = makeFrameTimer(app, frameTicks_, Pads, [this](TNkTimer& sender) { NkTimer1Timer(sender); });
  GameTimer = makeFrameTimer(app, frameTicks_, Pads, [this](TNkTimer& sender) { GameTimerTimer(sender); });
  AnimTimer = makeFrameTimer(app, frameTicks_, Pads, [this](TNkTimer& sender) { AnimTimerTimer(sender); });
  Timer1 = std::make_unique<WindowTimer>(app, 1000);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  NkMusic1 = makeGameEffects(host.audio());
  Sound3D = makeGameTunes(host.audio());
  // Sounds is handed the effects first and the tunes second.
  Sounds.connect(NkMusic1.get(), Sound3D.get());
  ShareScreen = std::make_unique<TShareScreen>(
      TShareScreen::Parts{host, *NkScreen1, *ShareList, NkImageList1->ImageList(), *NkFont3});
  nkFont1Text = std::make_unique<SystemFontText>(*NkFont1);
  menuFont = std::make_unique<MenuFontSlot>(*nkFont1Text);
  // Last, because the screen kit dereferences every component made above, ShareScreen and the
  // fonts included.
  makeScreens();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  // A seed from the options makes every run with it repeat the same random sequence.
  random.seed(options.seed.value_or(seedFromClock()));
  GameState.FullScreen = false;
  GameState.RightHeld = GameState.LeftHeld = false;
  // Nothing has switched the display yet; readConfig sets this once it really toggles.
  GameState.AppliedFullScreen = GameState.FullScreen;
  GameState.MusicOn = GameState.SoundOn = true;
  GameState.SavedMusicOn = GameState.MusicOn;
  GameState.SavedSoundOn = GameState.SoundOn;
  GameState.PlayerName.clear();
  ResetHiScores(GameState.HiScores);
  GameState.KeyReleased.fill(false);
  // The English edition's pictures with words replace the Russian ones of the same name.
  TImageListCollection& pictures = NkImageList1->ImageList();
  // The English pictures are read over the library only when the library loaded; unreadPictures_
  // names the first file that failed, or stays empty so that picturesLoaded() is true.
  if (!pictures.LoadFromFile(kPictureLibrary)) {
    unreadPictures_ = kPictureLibrary;
  } else if (options.language == Language::English && !pictures.ReadOverFromFile(kEnglishPictures)) {
    unreadPictures_ = kEnglishPictures;
  } else {
    unreadPictures_ = {};
  }
  // The screen and the widgets take the device's size before the screen is initialised.
  NkScreen1->Width = NkGUI1->ClientWidth = host.device().width();
  NkScreen1->Height = NkGUI1->ClientHeight = host.device().height();
  NkGUI1->ActivateInput();
  NkScreen1->Initialize();
  GameState.HiscoreName.clear();
  GameState.Score = 0;
  GameState.Level = 1;
  GameState.FirstGame = true;
  NkFont1->SetFont("verdana", 10, FontStyle{});
  NkFont1->SetColor(MakeColor(255, 255, 255, 255));
  // Config.cfg is read after the screen is initialised, since a stored full screen toggles that
  // screen.
  readConfig();
  buildGameFont(*NkBitmapFont1, 24, options.language);
  ShareScreen->Load();
}

void TForm1::readConfig() {
  if (loadConfigFile(kConfigFile, GameState) == ConfigLoad::Unreadable) {
    // Start-up goes on with the defaults; the next save replaces the file if it can.
    host.showMessage("Cannot read Config.cfg; the default settings are used.", "Nokturo");
  }
  // The command line's display mode wins over the stored one for this run.
  if (options.fullScreen) GameState.FullScreen = *options.fullScreen;
  // Toggling only when the screen is windowed keeps a second toggle from switching it back.
  if (GameState.FullScreen && !NkScreen1->FullScreen) {
    NkScreen1->ToggleFullScreen();
    GameState.AppliedFullScreen = true;
  }
}

void TForm1::FormShow() {
  NkTimer1->SetEnabled(true);
  // The window shows even when the sound cannot start; the player is told why.
  try {
    startAudio();
  } catch (const std::exception& e) {
    host.application().reportException(e);
  }
  if (options.startLevel) {
    // Straight into a new game, as if Start had been chosen in the main menu.
    EnterState(ScreenState::MainMenu);
    // The level is set after the main menu is built and before startGame, so the new game begins
    // on it.
    GameState.Level = *options.startLevel;
    apply(screens_->mainMenu().startGame());
  }
}

void TForm1::startAudio() {
  NkMusic1->Initialize();
  for (size_t i = 0; i < NkMusic1->Songs.Count(); ++i)
    NkMusic1->Songs.Items(i).SetVolume(options.effectsVolume);
  // Effects get the effects volume one by one, while the tunes share one device volume.
  Sound3D->SoundDevice().setVolume(options.musicVolume);
  // The menu tune is loaded either way, so switching music on later starts it at once.
  TModListItem* menu = Sound3D->ModList.Find("menumusic");
  menu->Play();
  // With music off the tune is stopped at once, but stays loaded.
  if (!GameState.MusicOn) menu->Stop();
  noteSilentSounds();
}

void TForm1::noteSilentSounds() {
  std::vector<std::string> silent;
  for (size_t i = 0; i < NkMusic1->Songs.Count(); ++i) {
    const TSongListItem& effect = NkMusic1->Songs.Items(i);
    // An effect with no file name is not reported; one that names a file and did not open is.
    if (!effect.FileName.empty() && !effect.Opened()) silent.push_back(effect.FileName);
  }
  for (size_t i = 0; i < Sound3D->ModList.Count(); ++i) {
    const std::string& file = Sound3D->ModList.Items(i).FileName;
    if (!fileExists(file)) silent.push_back(file);
  }
  for (const std::string& file : silent)
    std::fprintf(stderr, "nokturo: %s cannot be read; the game plays without that sound.\n",
                 nativePath(file).c_str());
}

// A device reset leaves the bitmap font on its fallback; coming back to the window brings the
// game's face back.
void TForm1::FormActivate() {
  for (TNkBitmapFont* font : {NkBitmapFont1.get(), NameEditFont.get()}) {
    font->InitDevice();
    font->RebuildFromSystemFont();
  }
}

void TForm1::FormKeyDown(int key) {
  if (key == vk::Right) GameState.RightHeld = true;
  if (key == vk::Left) GameState.LeftHeld = true;
}

void TForm1::FormKeyUp(int key) {
  // Keys outside 1..255 do not fit KeyReleased and are not marked; Right and Left are still
  // tracked.
  if (key > 0 && key < 256) GameState.KeyReleased[static_cast<size_t>(key)] = true;
  if (key == vk::Right) GameState.RightHeld = false;
  if (key == vk::Left) GameState.LeftHeld = false;
}

// Only the exit promotion screen listens to the mouse.
void TForm1::FormMouseDown(MouseButton button, int x, int y) {
  if (button == MouseButton::Left) currentScreen().click(x, y);
}

void TForm1::keyDown(int virtualKey) {
  NkGUI1->KeyDownMessage(static_cast<uint16_t>(virtualKey));
  FormKeyDown(virtualKey);
}

void TForm1::character(unsigned char cp1251) { NkGUI1->Character(cp1251); }

void TForm1::mouseMove(int x, int y) {
  ShareScreen->PointerAt(x, y);
  NkGUI1->PointerMove(x, y);
}

void TForm1::mouseDown(MouseButton button, int x, int y) {
  // The form sees the press only when the widget layer did not take it.
  if (!NkGUI1->ButtonDown(button)) FormMouseDown(button, x, y);
}

void TForm1::mouseUp(MouseButton button, int, int) { NkGUI1->ButtonUp(button); }

void TForm1::mouseDoubleClick(int x, int y) {
  // A double click is offered to the widgets as a left press; unclaimed, it counts as a left
  // click.
  if (!NkGUI1->ButtonDown(MouseButton::Left, true)) FormMouseDown(MouseButton::Left, x, y);
}

// Only the exit path's last screen lets the window close; elsewhere the close box takes the way
// out the screen offers, at its next frame.
bool TForm1::FormCloseQuery() {
  if (currentScreen().mayClose()) return true;
  // Remembered until a screen offers a way out; the frame timers call answerCloseRequest each
  // frame.
  closeAsked_ = true;
  return false;
}

void TForm1::answerCloseRequest() {
  if (!closeAsked_) return;
  // With no way out offered this frame, the request stays pending and is asked again next frame.
  if (std::optional<Transition> way = currentScreen().closeRequested()) {
    closeAsked_ = false;
    apply(*way);
  }
}

// The window is going away whatever happens.
void TForm1::FormClose() { saveConfigOrReport(); }

void TForm1::FormDestroy() {
  stopTuneForGood("gamemusic");
  stopTuneForGood("menumusic");
  if (fileExists("play.url")) host.shellOpen("play.url", "");
  // The effects are detached from Sounds before they are destroyed, so Sounds keeps no pointer to
  // them.
  Sounds.connect(nullptr, Sound3D.get());
  NkMusic1.reset();
  if (fileExists("fscommand\\wgame.exe")) host.shellOpen("fscommand\\wgame.exe", "target=\"_blank\"");
}

void TForm1::stopTuneForGood(const std::string& name) {
  TModListItem* tune = Sound3D->ModList.Find(name);
  tune->Stop();
  tune->Unload();
}

void TForm1::SaveConfig() { saveConfigFile(kConfigFile, GameState); }

void TForm1::saveConfigOrReport() {
  try {
    // A failure here is reported to the player rather than thrown, so closing and the screens'
    // saves go on.
    SaveConfig();
  } catch (const std::exception& e) {
    host.application().reportException(e);
  }
}

FormView TForm1::view() const {
  // Every member is a reference into this form, valid only while it lives; the frame count, help
  // page, volume and language are copied.
  return {GameState,
          Play,
          *NkSprite1,
          *NkGUI1,
          *NkScreen1,
          *NkFont1,
          *NkBitmapFont1,
          *NkFader1,
          *NkTimer1,
          *GameTimer,
          *AnimTimer,
          *Timer1,
          *Sound3D,
          Sounds,
          *ShareScreen,
          *ShareList,
          screens_->menu(),
          screens_->help().page(),
          host.device(),
          frameTicks(),
          host.journal(),
          Pads,
          options.effectsVolume,
          host.audio(),
          options.language};
}

}  // namespace nk
