// The window's composition root for the screens.
#include "app/screens/screen_table.h"
#include "app/window/form1.h"
#include "app/window/system_font_text.h"

namespace nk {

// The screen table is built once, from references to the form's state and components, so every one
// of them must exist first; the constructor calls this last. The screens get the score server's
// address and the edition, and they save Config.cfg through saveConfigOrReport, so a failed save
// is reported to the player and never thrown into a screen.
void TForm1::makeScreens() {
  screens_ = std::make_unique<ScreenTable>(ScreenKit{GameState,
                                                     Play,
                                                     world,
                                                     levelBuilder,
                                                     Sounds,
                                                     host,
                                                     *NkGUI1,
                                                     *NkScreen1,
                                                     *NkImageList1,
                                                     *ShareList,
                                                     *ShareScreen,
                                                     *NkBitmapFont1,
                                                     *NameEditFont,
                                                     *nameEditGuiFont,
                                                     *menuFont,
                                                     *NkFader1,
                                                     *Timer1,
                                                     options.scoreServer,
                                                     [this] { saveConfigOrReport(); },
                                                     options.language});
}

}  // namespace nk
