#pragma once
// The cloud cover of each weather's sky, as an alpha picture that tiles: scattered heaps over
// green tracks, a few thin streaks over the desert and a heavy, broken deck over snow. The
// same call always paints the same pixels.

#include "content/textures/Weather.h"
#include "platform/render/Texture.h"

namespace dg {

class SkyTextures {
 public:
  static constexpr int kSize = 128;

  static TexturePtr clouds(Weather weather);
};

}  // namespace dg
