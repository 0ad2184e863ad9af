#pragma once
// The pictures of the riding screen, drawn in code once (on first use) and shared: white
// shapes with soft edges, to be tinted by the image colour.
//   disc          a filled circle (button faces, map markers)
//   ring          a circle outline (button rims)
//   arrow         a solid triangle pointing left, right, up or down
//   dial          the speedometer face: a dark disc with a 270-degree scale of ticks running
//                 clockwise from the lower left (speed 0) to the lower right
//   needle        a tapered bar pointing up from the bottom edge to the top edge
//   frame         a rounded-rectangle outline with an empty middle, drawn sliced without
//                 its centre (the map and mirror frames)

#include "platform/render/Sprite.h"

namespace dg {

enum class ArrowDirection { Left, Right, Up, Down };

struct HudSprites {
  static SpritePtr disc();
  static SpritePtr ring();
  static SpritePtr arrow(ArrowDirection direction);
  static SpritePtr dial();
  static SpritePtr needle();
  static SpritePtr frame();

  // The dial's scale in degrees: the needle turns clockwise by the bike's NeedleAngle from the
  // zero mark, which sits this many degrees counter-clockwise from straight up.
  static constexpr float kDialZeroFromUp = 135.0f;
  static constexpr float kDialSweep = 270.0f;
};

}  // namespace dg
