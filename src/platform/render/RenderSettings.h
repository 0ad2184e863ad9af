#pragma once
// Per-scene drawing settings: the sky material, fog and ambient light.

#include "platform/core/SceneSystem.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace dg {

class RenderSettings : public SceneSystem {
 public:
  MaterialPtr skybox;
  bool fog = false;
  Color fogColor{0.75f, 0.8f, 0.85f, 1};
  float fogStart = 60.0f;
  float fogEnd = 400.0f;
  // Fog takes the sky's horizon colour (when the sky is a sky-shaded material), so distant
  // ground fades into the sky behind it whichever sky a ride picks.
  bool fogFollowsSky = false;
  Color ambientLight{0.45f, 0.45f, 0.5f, 1};
};

}  // namespace dg
