// Panels and dialogs over the menus and the game, and the full-screen overlays of the game's end.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/characters.h"
#include "tools/artgen/families.h"
#include "tools/artgen/night.h"
#include "tools/artgen/pickups.h"
#include "tools/artgen/places.h"
#include "tools/artgen/ui.h"

namespace nk::art {
namespace {

constexpr Rgb kText = hex(0xE4E8FF);

// --- help -----------------------------------------------------------------------------------
constexpr int kHelpW = 696, kHelpH = 410;

void helpFrame(cairo_t* cr, const char* title) {
  panel(cr, {0, 8, kHelpW, kHelpH - 8});
  caption(cr, title, kHelpW / 2.0, 28, titleLook(40));
}

void helpGoal(cairo_t* cr, const Words& w) {
  helpFrame(cr, w("help.goal.title"));
  paragraph(cr, w("help.goal.text"), 36, 96, 420, {kPlainFace, 19}, kText);
  placed(cr, 500, 120, 1.9, [&] { drawBurglarCheering(cr); });
}

void helpControls(cairo_t* cr, const Words& w) {
  helpFrame(cr, w("help.controls.title"));
  struct Line {
    const char* keys;
    const char* what;
  };
  double y = 96;
  for (const Line& l : {Line{"← →", w("help.controls.walk")},
                        {"Ctrl", w("help.controls.door")},
                        {w("help.controls.space"), w("help.controls.take")},
                        {"↑ ↓", w("help.controls.stairs")},
                        {"Esc", w("help.controls.menu")},
                        {w("help.controls.pause"), w("help.controls.pauses")}}) {
    plate(cr, {36, y - 4, 150, 38}, false);
    caption(cr, l.keys, 111, y + 2, titleLook(22));
    plain(cr, l.what, 206, y + 4, {kPlainFace, 20}, kText);
    y += 48;
  }
}

void helpObjects(cairo_t* cr, const Words& w) {
  helpFrame(cr, w("help.objects.title"));
  struct Topic {
    std::function<void()> icon;  // drawn at the topic's left
    const char* text;
    double y;
  };
  const Topic topics[] = {
      {[cr] {
         for (int k = 0; k < 4; ++k) {
           cairo_save(cr);
           cairo_translate(cr, 8 + k * 16, (k % 2) * 10);
           drawKey(cr, keyColour(k), 1.0);
           cairo_restore(cr);
         }
       },
       w("help.objects.keys"), 88},
      {[cr] { drawBanknote(cr, 1.2); }, w("help.objects.money"), 170},
      {[cr] {
         cairo_scale(cr, 0.7, 0.7);
         drawGuard(cr, 5);
       },
       w("help.objects.dangers"), 250},
  };
  for (const Topic& t : topics) {
    cairo_save(cr);
    cairo_translate(cr, 40, t.y);
    t.icon();
    cairo_restore(cr);
    paragraph(cr, t.text, 120, t.y, 540, {kPlainFace, 17}, kText);
  }
}

// --- options and scores -------------------------------------------------------------------------
// The options panel reaches right far enough for the name field, wide enough for ten letters.
constexpr int kOptionsW = 772, kOptionsH = 560;

void optionsPanel(cairo_t* cr, const Words& w) {
  // placed at (20, 20): switches at screen y 140, 225, 310 and the name field at y 384
  panel(cr, {0, 0, kOptionsW, kOptionsH});
  caption(cr, w("options.title"), kOptionsW / 2.0, 26, titleLook(44));
  const char* rows[4] = {w("options.fullscreen"), w("options.music"), w("options.sound"), w("options.name")};
  const double centres[4] = {150, 235, 320, 384};
  for (int i = 0; i < 4; ++i) {
    caption(cr, rows[i], 50, centres[i] - 20, labelLook(32), Align::Left);
    limb(cr, {{50, centres[i] + 26}, {kOptionsW - 60, centres[i] + 26}}, 1, hex(0x3A4088), 0);
  }
}

// The table reaches right past its Back button; the clear-table question at (240, 40) covers its
// middle, so the heading and the cup stand either side of it.
constexpr int kTableW = 740, kTableH = 600;

void trophy(cairo_t* cr, double cx, double top) {
  const auto cup = [&] {
    cairo_move_to(cr, cx - 34, top);
    cairo_line_to(cr, cx + 34, top);
    cairo_curve_to(cr, cx + 34, top + 40, cx + 18, top + 56, cx, top + 58);
    cairo_curve_to(cr, cx - 18, top + 56, cx - 34, top + 40, cx - 34, top);
    cairo_close_path(cr);
  };
  for (const double side : {-1.0, 1.0}) {  // the handles
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + side * 34, top + 18, 13, 0, 2 * M_PI);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
  cup();
  shaded(cr, kGold, {cx - 34, top}, {cx + 34, top + 58}, 2.2);
  cairo_rectangle(cr, cx - 6, top + 56, 12, 16);
  shaded(cr, darker(kGold, 0.1), {cx - 6, top + 56}, {cx + 6, top + 72}, 1.8);
  roundedRect(cr, cx - 26, top + 70, 52, 12, 4);
  shaded(cr, darker(kGold, 0.2), {cx - 26, top + 70}, {cx + 26, top + 82}, 1.8);
  star(cr, cx, top + 24, 13, 5.5, 5);
  setColor(cr, lighter(kGold, 0.7));
  cairo_fill(cr);
}

void scoresPanel(cairo_t* cr, const Words& w) {
  // placed at kTableAt; the game writes each row's name and score on a stripe of its own
  panel(cr, {0, 0, kTableW, kTableH});
  const Canvas scratch(1, 1);
  Caption heading = titleLook(36);
  heading.font = fitted(scratch.cr(), w("scores.title"), heading.font,
                        kDialogAt.x - kTableAt.x - 30 - 2 * heading.outline);
  caption(cr, w("scores.title"), 30, 24, heading, Align::Left);
  trophy(cr, kTableW - 110, 22);
  for (int i = 0; i < 10; ++i) {
    // the game's capitals and digits lie 4 .. 30 pixels below its row's line top
    const double top = kTableFirstRowY + kTableRowStep * i - kTableAt.y, middle = top + 17;
    roundedRect(cr, 22, top + 1, kTableW - 56, kTableRowStep - 2, 10);
    setColor(cr, i % 2 ? hex(0x1A1D4A) : hex(0x242866), 0.9);
    cairo_fill(cr);
    // the rank in a badge, gold for the first three
    const double badgeX = 56;
    ellipse(cr, badgeX, middle, 14, 14);
    if (i < 3) {
      shaded(cr, kGold, {badgeX - 14, middle - 14}, {badgeX + 14, middle + 14}, 1.6);
    } else {
      flat(cr, hex(0x12143A), 1.6);
    }
    const std::string rank = std::to_string(i + 1);
    const Caption look =
        i < 3 ? Caption{{kDisplayFace, 18}, hex(0x3A2A08), hex(0x2A1A04), 0, 0} : labelLook(18);
    const Rect ink = inkBox(scratch.cr(), rank, look.font);
    caption(cr, rank, badgeX, middle - ink.y - ink.h / 2, look);
  }
}

// --- dialogs at kDialogAt: the No button sits at (170, 350) in them and Yes at (80, 460) ------------
constexpr int kDialogW = 340, kDialogH = 530;

void dialog(cairo_t* cr, const char* question) {
  panel(cr, {0, 0, kDialogW, kDialogH});
  paragraph(cr, std::string("<span foreground='#FFE8A8'>") + question + "</span>", 30, 40, kDialogW - 60,
            {kDisplayFace, 28}, kText, 1.0, true);
}

void exitDialog(cairo_t* cr, const Words& w) {
  dialog(cr, w("dialog.exit"));
  placed(cr, 120, 150, 1.4, [&] { drawCat(cr, 10); });
}

void clearDialog(cairo_t* cr, const Words& w) {
  dialog(cr, w("dialog.clear"));
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 60, 190 + i * 40, 220, 30, 8);
    setColor(cr, hex(0x242866));
    cairo_fill(cr);
  }
  limb(cr, {{70, 180}, {270, 320}}, 6, hex(0xE0483A), 1.5);
  limb(cr, {{270, 180}, {70, 320}}, 6, hex(0xE0483A), 1.5);
}

// The score dialog reaches right past its name field, and no further: after a game given up it
// lies over the side panel's left edge. Its words start where the name field does; the game
// writes the score centred on kScoreWrittenAt, in the same font as the table's rows.
constexpr int kScoreDialogW = 426;
constexpr double kColumn = kScoreNameAt.x - kDialogAt.x;

void scoreDialog(cairo_t* cr, const Words& w) {
  panel(cr, {0, 0, kScoreDialogW, kDialogH});
  caption(cr, w("score.title"), kColumn, 44, titleLook(40), Align::Left);
  const Point score{kScoreWrittenAt.x - kDialogAt.x, kScoreWrittenAt.y - kDialogAt.y};
  plate(cr, {kColumn, score.y - 12, 2 * (score.x - kColumn), 58}, true);
  placed(cr, 300, 150, 1.5, [&] { drawBanknote(cr, 1.0); });
  placed(cr, 318, 178, 1.5, [&] { drawBanknote(cr, 1.0); });
  // a gold rule with a star between the score and the name
  const double rule = 320, middle = (kColumn + kScoreDialogW - 40) / 2;
  limb(cr, {{kColumn, rule}, {middle - 22, rule}}, 2, darker(kGold, 0.2), 0);
  limb(cr, {{middle + 22, rule}, {kScoreDialogW - 40.0, rule}}, 2, darker(kGold, 0.2), 0);
  star(cr, middle, rule, 12, 5, 5);
  shaded(cr, kGold, {middle - 12, rule - 12}, {middle + 12, rule + 12}, 1.4);
  caption(cr, w("score.name"), kColumn, kScoreNameAt.y - kDialogAt.y - 52, labelLook(30), Align::Left);
}

void sendDialog(cairo_t* cr, const Words& w) {
  panel(cr, {0, 0, kScoreDialogW, kDialogH});
  paragraph(cr, std::string("<span foreground='#FFE8A8'>") + w("score.send") + "</span>", kColumn, 44,
            kScoreDialogW - kColumn - 40, {kDisplayFace, 28}, kText, 1.0);
  moon(cr, 340, 240, 40);
}

// --- game screens ---------------------------------------------------------------------------
void levelComplete(cairo_t* cr, const Words& w) {
  // placed at (230, 40): the score is written at (140, 320) in white on a dark plate, the time at
  // (140, 417) in the side panel's dark grey, so on a light plate like the panel's time box
  panel(cr, {0, 0, 340, 520});
  caption(cr, w("tally.level"), 170, 34, titleLook(40));
  caption(cr, w("tally.done"), 170, 86, titleLook(40));
  star(cr, 170, 200, 50, 22, 5);
  shaded(cr, kGold, {120, 150}, {220, 250}, 2);
  caption(cr, w("tally.score"), 170, 272, labelLook(26));
  plate(cr, {60, 312, 220, 44}, false);
  caption(cr, w("tally.bonus"), 170, 372, labelLook(26));
  plate(cr, {60, 410, 220, 44}, true);
  caption(cr, w("tally.next"), 170, 466, {{kDisplayFace, 18}, hex(0xA8B0E0), hex(0x8890C0), 1.5, 0});
}

void banner(cairo_t* cr, Rect r, const char* text, double px) {
  panel(cr, r);
  const Canvas scratch(1, 1);
  const double h = measure(scratch.cr(), text, {kDisplayFace, px}).h;
  caption(cr, text, r.x + r.w / 2, r.y + (r.h - 8 - h) / 2, titleLook(px));
}

void timesUp(cairo_t* cr, const Words& w) {
  banner(cr, {0, 0, 340, 150}, w("timesup"), 38);
  ellipse(cr, 40, 20, 18, 18);
  shaded(cr, hex(0xE8463C), {22, 2}, {58, 38}, 2);
  limb(cr, {{40, 20}, {40, 9}}, 2, {1, 1, 1}, 0);
  limb(cr, {{40, 20}, {48, 24}}, 2, {1, 1, 1}, 0);
}

void quickHelp(cairo_t* cr, const Words& w) {
  panel(cr, {0, 0, 410, 330});
  caption(cr, w("quickhelp.title"), 205, 22, titleLook(34));
  paragraph(cr, w("quickhelp.text"), 40, 82, 340, {kPlainFace, 21}, kText, 1.2);
  caption(cr, w("quickhelp.go"), 205, 282, {{kDisplayFace, 17}, hex(0xA8B0E0), hex(0x8890C0), 1.5, 0});
}

// Lines of a caption one under the other, centred on x, each as large as px allows in width.
// Returns the y below the last.
double stacked(cairo_t* cr, std::initializer_list<const char*> lines, double x, double y, double width,
               Caption look) {
  const Canvas scratch(1, 1);
  const double px = look.font.px;
  for (const char* line : lines) {
    look.font = fitted(scratch.cr(), line, {look.font.family, px}, width);
    caption(cr, line, x, y, look);
    y += measure(scratch.cr(), line, look.font).h;
  }
  return y;
}

// The tally at kTallyAt covers the middle of the play area: the caption stands left of it.
void safeCracked(cairo_t* cr, const Words& w) {
  // over the level: light rays from the safe beside him, flying coins, the caption
  const Point safe{kBurglarAt.x + 25, kBurglarAt.y - 10};
  cairo_save(cr);
  cairo_translate(cr, safe.x, safe.y);
  for (int i = 0; i < 16; ++i) {
    cairo_rotate(cr, M_PI / 8);
    polygon(cr, {{0, 0}, {300, -26}, {300, 26}});
  }
  radialFill(cr, {0, 0}, 20, 300, {{0, hex(0xFFE680), 0.5}, {1, hex(0xFFE680), 0}});
  cairo_restore(cr);
  Rng rng(3);
  for (int i = 0; i < 14; ++i) {
    const double a = rng.range(0, 2 * M_PI), d = rng.range(110, 240);
    ellipse(cr, safe.x + std::cos(a) * d, safe.y + std::sin(a) * d * 0.8, 9, 9);
    shaded(cr, hex(0xF6CF5A), {safe.x - 10 + std::cos(a) * d, 240}, {safe.x + 10 + std::cos(a) * d, 260},
           1.4);
  }
  stacked(cr, {w("safe.line1"), w("safe.line2")}, kTallyAt.x / 2, 140, kTallyAt.x - 24, titleLook(60));
}

// The ends of a game: the score dialog at kDialogAt covers the middle, so the captions and the
// figures stand in the columns either side of it.
constexpr double kLeftColumn = kDialogAt.x, kRightColumn = kDialogAt.x + kScoreDialogW;

void lootHeap(cairo_t* cr, double centre, double halfWidth, double height, uint64_t seed) {
  Rng rng(seed);
  std::vector<Point> coins;
  for (int i = 0; i < static_cast<int>(halfWidth * 1.1); ++i) {
    const double dx = rng.range(-halfWidth, halfWidth);
    const double top = 516 - height * (1 - dx * dx / (halfWidth * halfWidth));
    coins.push_back({centre + dx, rng.range(top, 516)});
  }
  std::sort(coins.begin(), coins.end(), [](Point a, Point b) { return a.y < b.y; });
  for (const Point& c : coins) {
    ellipse(cr, c.x, c.y, 9, 4);
    shaded(cr, hex(0xF6CF5A), {c.x - 9, c.y - 4}, {c.x + 9, c.y + 4}, 1.2);
  }
}

// The end of a won game: dawn over the rooftops, the burglar cheering on his loot, the cat on hers.
void gameWon(cairo_t* cr, const Words& w) {
  nightSky(cr, {0, 0, kScreenW, 520}, hex(0x1E2062), hex(0xF2A65A));
  stars(cr, {0, 0, kScreenW, 200}, 30, 53);
  glow(cr, 400, 520, 380, hex(0xFFD27A), 0.6);
  ellipse(cr, 400, 520, 70, 70);
  setColor(cr, hex(0xFFE9A8));
  cairo_fill(cr);
  skyline(cr, kScreenW, 520, 130, 51, hex(0x3A2452));
  cairo_rectangle(cr, 0, 516, kScreenW, kScreenH - 516);
  gradientFill(cr, {0, 516}, hex(0x2A1E44), {0, kScreenH}, hex(0x120C22));
  cairo_new_path(cr);
  limb(cr, {{-10, 518}, {kScreenW + 10, 518}}, 6, hex(0x5A4678), 1.6);
  Rng sparkles(9);
  for (int i = 0; i < 24; ++i) {
    star(cr, sparkles.range(0, kScreenW), sparkles.range(180, 470), sparkles.range(3, 7), 1.2, 4);
    setColor(cr, {1, 1, 0.85}, 0.85);
    cairo_fill(cr);
  }
  const double left = kLeftColumn / 2, right = (kRightColumn + kScreenW) / 2;
  lootHeap(cr, left, 105, 62, 120);
  placed(cr, left - 85, 488, 1.1, [&] { drawBanknote(cr, 1.0); });
  placed(cr, left + 15, 492, 1.0, [&] { drawBanknote(cr, 1.0); });
  lootHeap(cr, right, 58, 40, 690);
  placed(cr, right - 30, 494, 0.9, [&] { drawBanknote(cr, 1.0); });
  placed(cr, left - 62, 476 - 240, 2, [&] { drawBurglarCheering(cr); });
  placed(cr, right - 45, 482 - 110 * 1.4, 1.4, [&] { drawCat(cr, 4); });
  const double y = stacked(cr, {w("won.title")}, left, 22, kLeftColumn - 24, titleLook(56));
  stacked(cr, {w("won.line1"), w("won.line2")}, left, y + 6, kLeftColumn - 24, labelLook(32));
}

// The end of a lost game: police lights, the burglar behind bars, the guard keeping watch.
void gameLost(cairo_t* cr, const Words& w) {
  nightSky(cr, {0, 0, kScreenW, kScreenH}, hex(0x06061A), hex(0x1A1438));
  glow(cr, 120, 560, 300, hex(0xFF2A3A), 0.4);
  glow(cr, 680, 560, 300, hex(0x2A6AFF), 0.4);
  skyline(cr, kScreenW, 540, 120, 52, hex(0x0E0E24));
  stars(cr, {0, 0, kScreenW, 300}, 80, 54);
  const double left = kLeftColumn / 2, right = (kRightColumn + kScreenW) / 2;
  placed(cr, left - 60, 320, 2, [&] { drawBurglarFrightened(cr); });
  for (double x = left - 90; x <= left + 90; x += 30) limb(cr, {{x, 280}, {x, 560}}, 7, hex(0x7A8090), 1.6);
  limb(cr, {{left - 100, 290}, {left + 100, 290}}, 8, hex(0x7A8090), 1.6);
  placed(cr, right - 62, 560 - 115 * 1.4, 1.4, [&] { drawGuard(cr, 0); });
  stacked(cr, {w("lost.line1"), w("lost.line2")}, left, 40, kLeftColumn - 24, titleLook(56));
}

}  // namespace

void addDialogs(Catalog& c, const Houses&, const Words& w) {
  // Each picture with the edition's words: w outlives the catalogue.
  const auto with = [&w](void (*draw)(cairo_t*, const Words&)) {
    return [&w, draw](cairo_t* cr, int) { draw(cr, w); };
  };
  c.add("scr_help", kHelpW, kHelpH, 1, with(helpGoal));
  c.add("scr_help2", kHelpW, kHelpH, 1, with(helpControls));
  c.add("scr_help3", kHelpW, kHelpH, 1, with(helpObjects));
  c.add("scr_opt", kOptionsW, kOptionsH, 1, with(optionsPanel));
  c.add("scr_hiscr", kTableW, kTableH, 1, with(scoresPanel));
  c.add("scr_clearhiscr", kDialogW, kDialogH, 1, with(clearDialog));
  c.add("scr_ExitTheGame", kDialogW, kDialogH, 1, with(exitDialog));
  c.add("yourscoreis", kScoreDialogW, kDialogH, 1, with(scoreDialog));
  c.add("scr_send", kScoreDialogW, kDialogH, 1, with(sendDialog));
  c.add("scr_levcompl", 340, 520, 1, with(levelComplete));
  c.add("timesup", 340, 150, 1, with(timesUp));
  c.add("pause", 370, 120, 1, [&w](cairo_t* cr, int) { banner(cr, {0, 0, 370, 120}, w("pause"), 48); });
  c.add("scr_fasthelp", 410, 330, 1, with(quickHelp));
  c.add("seiftake", kScreenW, kScreenH, 1, with(safeCracked));
  c.add("gamecompl", kScreenW, kScreenH, 1, with(gameWon));
  c.add("lose", kScreenW, kScreenH, 1, with(gameLost));
}

}  // namespace nk::art
