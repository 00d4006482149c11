#pragma once
#include <cairo.h>

#include "tools/artgen/houses.h"
#include "tools/artgen/paint.h"

namespace nk::art {

// Surfaces of a house shared by the rooms, the doors and the street. Each fills the rectangle
// (x, y, w, h) and draws nothing outside it.
void wallpaper(cairo_t* cr, const House& house, Rect r);
void outerWall(cairo_t* cr, const House& house, Rect r);
// The thick wall between two rooms, seen edge-on.
void innerWall(cairo_t* cr, const House& house, Rect r);
// The floor's top surface and the slab under it.
void floorBand(cairo_t* cr, const House& house, Rect r);
// How a door is seen. A door in the left wall is drawn translucent over the burglar: open, its
// doorway is only a shadow he shows through, its leaf swung back out of his way.
enum class DoorView { Shut, OpenTowardsUs, OpenOverHim };
// A panelled door in its frame.
void door(cairo_t* cr, const House& house, Rect r, DoorView view);
// The house's front door with a fanlight: shut, or open over the burglar as above.
void entranceDoor(cairo_t* cr, const House& house, Rect r, DoorView view);
// Night over everything drawn so far in r: a moonlit blue veil.
void nightVeil(cairo_t* cr, Rect r, double strength);

}  // namespace nk::art
