#pragma once
// The light of one frame, gathered from the loaded scenes: the sun (the brightest enabled
// directional light; its node's forward axis is the direction its light travels), ambient
// light, fog and sky from the active scene's render settings, and the point lights.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class Scene;

struct PointLightInfo {
  Vec3 position;
  float range = 10.0f;
  Color color;  // times intensity
};

struct FrameLighting {
  bool hasSun = false;
  Vec3 toSun{0.3f, 0.8f, -0.5f};
  Color sunColor = Color::black();  // times intensity
  bool sunShadows = false;
  bool softShadows = false;  // shadow edges blended over a texel (costs more per pixel)
  Color ambient{0.45f, 0.45f, 0.5f, 1};
  bool fog = false;
  Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
  MaterialPtr sky;
  std::vector<PointLightInfo> points;

  static FrameLighting gather(const Scene& active, const Scene& persistent);
};

}  // namespace dg
