// artgen: draws every picture of the game. See docs/art.md.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/catalog.h"
#include "tools/artgen/icon.h"
#include "tools/artgen/layout.h"
#include "tools/artgen/mock.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/text.h"

namespace {

namespace fs = std::filesystem;
using namespace nk::art;
using nk::Language;
using nk::languageOfCode;

constexpr const char* kUsage =
    "usage: artgen [--content DIR] [--language en] OUTDIR   every picture as OUTDIR/NAME.png and\n"
    "                                                   OUTDIR/data.manifest; in English only the\n"
    "                                                   pictures that differ from the Russian ones\n"
    "       artgen [--content DIR] [--language en] --sheet OUT.png  the contact sheet: every picture\n"
    "       artgen [--content DIR] [--language en] --mock DIR       mock screens composed from the pictures\n"
    "       artgen --icon DIR                       the desktop icon, as DIR/SIZE/apps/nokturo.png|svg\n";

// Compares the two canvases byte for byte after flushing pending drawing into their image data.
// Canvases of different sizes are unequal without reading any pixels. The stride of a is used to
// size the span for both canvases.
bool samePixels(const Canvas& a, const Canvas& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const int stride = cairo_image_surface_get_stride(a.surface());
  return std::equal(cairo_image_surface_get_data(a.surface()),
                    cairo_image_surface_get_data(a.surface()) + static_cast<size_t>(stride) * a.height(),
                    cairo_image_surface_get_data(b.surface()));
}

// Every picture of the edition; beside another edition's catalogue, only those that differ from
// its own, which the game reads over that edition's library.
int writeAll(const Catalog& catalog, const Catalog* beside, const fs::path& dir, Language language) {
  // writeAll returns 0 on success and 1 on any write failure or layout problem.
  fs::create_directories(dir);
  std::string manifest = "# Written by artgen; the input of nk-oil pack.\n";
  PictureMarks marks;
  for (const Picture& p : catalog.pictures()) {
    const std::string file = p.name + ".png";
    // The picture's marks are recorded under its name before the skip below. That way the layout
    // check sees every picture of the edition, including those left unwritten.
    const Canvas canvas = render(p, &marks[p.name]);
    // Pictures whose pixels match the other catalogue's drawing of the same name are neither
    // written nor listed.
    if (beside != nullptr && samePixels(canvas, render(beside->find(p.name)))) continue;
    if (!canvas.writePng((dir / file).string())) {
      std::cerr << "artgen: cannot write " << (dir / file).string() << "\n";
      return 1;
    }
    // Each manifest line reads, for example, "b_yes<TAB>b_yes.png<TAB>tile=104x46".
    manifest +=
        p.name + "\t" + file + "\ttile=" + std::to_string(p.tileW) + "x" + std::to_string(p.tileH) + "\n";
  }
  // The pictures stay to be looked at, but without a manifest nothing packs them.
  const std::vector<std::string> problems = layoutProblems(catalog, marks, gameLayout(), language);
  // All problems are printed before failing, so a single run reports every breach.
  for (const std::string& problem : problems) std::cerr << "artgen: layout: " << problem << "\n";
  if (!problems.empty()) return 1;
  // Written last and only when complete, so the build's timestamp on it means "all pictures done".
  const fs::path temp = dir / "data.manifest.tmp";
  {
    // The manifest goes to a temporary name first and is checked after the write, while the stream
    // is still open.
    std::ofstream out(temp, std::ios::binary);
    out << manifest;
    if (!out) {
      std::cerr << "artgen: cannot write " << temp.string() << "\n";
      return 1;
    }
  }
  // The manifest appears under its final name only once it is complete. If the rename fails it
  // throws, and main turns that into exit code 1.
  fs::rename(temp, dir / "data.manifest");
  return 0;
}

// Takes "--NAME VALUE" from the front of args into value.
bool takeOption(std::vector<std::string>& args, const char* name, std::string& value) {
  // Both a name and a value are needed. A lone trailing "--content" stays in args and then fails
  // the usage check.
  if (args.size() < 2 || args[0] != name) return false;
  value = args[1];
  args.erase(args.begin(), args.begin() + 2);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // args holds the arguments without the program name.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string content = NK_ART_CONTENT, code = "ru";
  // Options are taken only from the front, in any order, and may repeat with the last one winning.
  // An option placed after the other arguments is left in args and fails the usage check.
  while (takeOption(args, "--content", content) || takeOption(args, "--language", code)) {}
  // An unknown language code gives no language, which leads to the usage message.
  const std::optional<Language> language = languageOfCode(code);
  const bool sheet = args.size() == 2 && args[0] == "--sheet";
  const bool mock = args.size() == 2 && args[0] == "--mock";
  const bool icon = args.size() == 2 && args[0] == "--icon";
  // Valid forms are one argument not starting with '-' (the output directory) or one of the three
  // two-argument forms. For example, "artgen out" passes, while "artgen -x" and "artgen --sheet"
  // print the usage and return 2.
  if (!language || (!(args.size() == 1 && args[0][0] != '-') && !sheet && !mock && !icon)) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // The icons need neither fonts nor the content directory, so they are handled before either is
    // loaded.
    if (icon) {
      if (writeIcons(args[1])) return 0;
      std::cerr << "artgen: cannot write the icons into " << args[1] << "\n";
      return 1;
    }
    requireFonts();
    const Houses houses = loadHouses((fs::path(content) / "houses.txt").string());
    // The catalogues draw from houses and words, so those live as long.
    const Words words(*language), russianWords(Language::Russian);
    const Catalog catalog = buildCatalog(houses, words);
    if (sheet) return writeSheet(catalog, args[1]) ? 0 : 1;
    if (mock) return writeMockScreens(catalog, args[1]) ? 0 : 1;
    // The Russian edition is written whole. Any other edition also builds the Russian catalogue so
    // that unchanged pictures can be left out.
    if (*language == Language::Russian) return writeAll(catalog, nullptr, args[0], *language);
    const Catalog russian = buildCatalog(houses, russianWords);
    return writeAll(catalog, &russian, args[0], *language);
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
}
