/*
 * Collects the game's named pictures, renders each picture's frames into one sheet of tiles, and
 * copies single frames back out of such a sheet. buildCatalog fills the catalog by running each
 * family adder in a fixed order. render and blit must both use columnsOf, so a frame's tile is
 * found in the same place it was drawn.
 */
#include "tools/artgen/catalog.h"

#include <algorithm>
#include <stdexcept>

#include "tools/artgen/families.h"

namespace nk::art {

void Catalog::add(std::string name, int tileW, int tileH, int frames, DrawFrame draw) {
  pictures_.push_back({std::move(name), tileW, tileH, frames, std::move(draw)});
}

// Linear search. With duplicate names the first one added wins, and a missing name throws instead
// of returning.
const Picture& Catalog::find(const std::string& name) const {
  for (const Picture& p : pictures_) {
    if (p.name == name) return p;
  }
  throw std::runtime_error("no picture named " + name);
}

Catalog buildCatalog(const Houses& houses, const Words& words) {
  Catalog catalog;
  for (auto family : {addRooms, addPassages, addFurniture, addBurglar, addGuard, addCat, addPickups})
    family(catalog, houses);
  for (auto family : {addHud, addMenus, addDialogs, addStreet}) family(catalog, houses, words);
  return catalog;
}

// For example, tileW 340 with 4 frames gives 2048/340 = 6, clamped to 4: one row. A tile wider
// than 2048 gives 0, raised to 1. std::clamp needs frames of at least 1.
int columnsOf(const Picture& picture) { return std::clamp(2048 / picture.tileW, 1, picture.frames); }

Canvas render(const Picture& picture, std::vector<std::vector<Mark>>* marks) {
  const int columns = columnsOf(picture);
  // Ceiling division: 5 frames in 2 columns take 3 rows.
  const int rows = (picture.frames + columns - 1) / columns;
  Canvas canvas(columns * picture.tileW, rows * picture.tileH);
  MarkLog log(canvas.surface());
  for (int f = 0; f < picture.frames; ++f) {
    cairo_t* cr = canvas.cr();
    const Point tile{static_cast<double>((f % columns) * picture.tileW),
                     static_cast<double>((f / columns) * picture.tileH)};
    cairo_save(cr);
    cairo_translate(cr, tile.x, tile.y);
    cairo_rectangle(cr, 0, 0, picture.tileW, picture.tileH);
    // The clip keeps a frame from spilling into its neighbours' tiles.
    cairo_clip(cr);
    picture.draw(cr, f);
    cairo_restore(cr);
    std::vector<Mark> frameMarks = log.take();
    // Marks are logged in canvas pixels. Subtracting the tile's corner puts them in the frame's
    // own pixels.
    for (Mark& m : frameMarks) m.box = {m.box.x - tile.x, m.box.y - tile.y, m.box.w, m.box.h};
    if (marks) marks->push_back(std::move(frameMarks));
  }
  return canvas;
}

}  // namespace nk::art

namespace nk::art {

void blit(cairo_t* cr, const Picture& picture, const Canvas& rendered, int frame, const Placement& at) {
  const int columns = columnsOf(picture);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, at.scale, at.scale);
  if (at.mirrored) {
    // The flip happens inside the scaled space, so a mirrored tile still spans 0..tileW from the
    // placement's corner.
    cairo_translate(cr, picture.tileW, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_rectangle(cr, 0, 0, picture.tileW, picture.tileH);
  cairo_clip(cr);
  // The offset brings the frame's tile to the origin, where the clip shows only that tile.
  cairo_set_source_surface(cr, rendered.surface(), -(frame % columns) * picture.tileW,
                           -(frame / columns) * picture.tileH);
  cairo_paint_with_alpha(cr, at.alpha);
  cairo_restore(cr);
}

}  // namespace nk::art
