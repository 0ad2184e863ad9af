#pragma once
// Turns a canvas into triangles: every active, enabled image (whole, sliced with its
// sprite's borders kept, or filled horizontally, vertically or radially) and text label in
// draw order, coloured by its drawn colour (fades included) times its button's state tint,
// clipped under scroll views. The result is in pixels of the canvas's screen area.

#include "platform/math/Vec2.h"
#include "platform/ui/UiDrawList.h"

namespace dg {

class Canvas;

class UiPainter {
 public:
  // pixelSize is the size of the canvas's screen area.
  static UiDrawList paint(const Canvas& canvas, Vec2 pixelSize);
};

}  // namespace dg
