#pragma once
// Generated road and ground pictures for each weather. The same call always paints the same
// pixels (fixed seeds, integer hashing) and each weather looks clearly its own. Road pictures
// run along the texture's V axis with tyre ruts; ground pictures tile seamlessly.

#include "content/textures/Weather.h"
#include "platform/render/Texture.h"

namespace dg {

class TrackTextures {
 public:
  static constexpr int kSize = 128;

  static TexturePtr road(Weather weather);
  static TexturePtr ground(Weather weather);
  // The stunt arena's floor: dirt that tiles without lines.
  static TexturePtr arenaDirt();
};

}  // namespace dg
