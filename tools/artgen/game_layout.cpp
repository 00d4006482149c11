// The game's own places for the pictures it stacks: the dialogs over the screens they ask about,
// the buttons and name fields on their panels.
#include "game/name_fields.h"
#include "tools/artgen/layout.h"
#include "tools/artgen/places.h"

namespace nk::art {
namespace {

// A Yes/No question with its buttons, over whatever it asks about.
std::vector<Layer> question(std::vector<Layer> under, const char* dialog) {
  under.push_back({dialog, 0, kDialogAt});
  under.push_back({"b_yes", 0, kYesAt});
  under.push_back({"b_no", 0, kNoAt});
  return under;
}

// What the game shows over a house in play; the side panel stays beside it.
Scene overPlay(const char* name, Layer over) { return {name, {{"panel", 0, {650, 0}}, over}}; }

std::vector<Scene> scenes() {
  std::vector<Scene> all = {
      {"the main menu",
       {{"mainback", 0, {0, 0}},
        {"b_logo", 0, {0, 520}},
        {"b_stgame", 0, {300, 100}},
        {"b_opt", 0, {370, 170}},
        {"b_hiscr", 0, {353, 240}},
        {"b_help", 0, {354, 310}},
        {"b_visit", 0, {270, 380}},
        {"b_exit", 0, {380, 450}}}},
      {"the exit question", question({{"mainback", 1, {0, 0}}}, "scr_ExitTheGame")},
      {"the options",
       {{"mainback", 1, {0, 0}},
        {"scr_opt", 0, kOptionsAt},
        {"b_on", 1, {615, 140}},
        {"b_off", 1, {615, 225}},
        {"b_on", 1, {615, 310}},
        {"Edit", 0, kOptionsNameAt},
        {"b_apply", 0, {47, 510}},
        {"b_cancel", 0, {500, 510}}}},
      {"the high scores",
       {{"mainback", 1, {0, 0}},
        {"scr_hiscr", 0, kTableAt},
        {"b_clrhiscr", 0, kClearTableAt},
        {"b_viewwhiscr", 0, kOnlineTableAt},
        {"b_back", 0, kTableBackAt}}},
      {"the clear-table question",
       question({{"mainback", 1, {0, 0}}, {"scr_hiscr", 0, kTableAt}}, "scr_clearhiscr")},
      {"the level complete", {{"seiftake", 0, {0, 0}}, {"scr_levcompl", 0, kTallyAt}}},
      overPlay("the pause", {"pause", 0, {140, 210}}),
      overPlay("the time is up", {"timesup", 0, {230, 220}}),
      overPlay("the quick help", {"scr_fasthelp", 0, {195, 110}}),
      {"the quit question in play", question({{"panel", 0, {650, 0}}}, "scr_ExitTheGame")},
      {"the name after giving up", {{"panel", 0, {650, 0}}, {"yourscoreis", 0, kDialogAt}}},
  };
  for (const char* help : {"scr_help", "scr_help2", "scr_help3"}) {
    all.push_back({std::string("the help page ") + help,
                   {{"mainback", 1, {0, 0}},
                    {help, 0, {52, 0}},
                    {"b_back", 0, {57, 510}},
                    {"b_next", 0, {500, 420}},
                    {"b_prev", 0, {57, 420}}}});
  }
  // The end of a game: the name, then the question whether to send the score.
  for (const char* ending : {"gamecompl", "lose"}) {
    all.push_back({std::string("the name over ") + ending,
                   {{ending, 0, {0, 0}}, {"yourscoreis", 0, kDialogAt}, {"editname", 0, kScoreNameAt}}});
    all.push_back(
        {std::string("the sending question over ") + ending, question({{ending, 0, {0, 0}}}, "scr_send")});
  }
  return all;
}

}  // namespace

const Layout& gameLayout() {
  static const Layout layout{
      scenes(),
      {{"Edit", kOptionsNamePoints, kNameTextMargin}, {"editname", kScoreNamePoints, kNameTextMargin}}};
  return layout;
}

}  // namespace nk::art
