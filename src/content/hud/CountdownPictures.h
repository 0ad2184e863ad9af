#pragma once
// The four pictures of the start countdown, "3", "2", "1" and "GO", drawn in code once (on
// first use) and shared: thick rounded strokes filled with a bright gradient (red, orange,
// yellow, green), a dark outline and a soft shadow, on a transparent ground.

#include <vector>

#include "platform/render/Sprite.h"

namespace dg {

struct CountdownPictures {
  // In countdown order; the last is GO.
  static const std::vector<SpritePtr>& all();
};

}  // namespace dg
