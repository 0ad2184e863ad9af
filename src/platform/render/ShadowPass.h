#pragma once
// The sun's shadow map: a depth picture of the shadow casters seen from the sun, covering a
// square area around where the main camera looks. The area moves in whole texels so shadow
// edges do not crawl as the camera moves. Soft shadows compare four texels (the hardware's
// filtered compare), hard ones one. Two maps take turns, so one can be drawn while the other
// is still being read by the frame before.

#include <string>

#include "platform/math/Mat4.h"
#include "platform/render/SurfacePass.h"

namespace dg {

struct CameraView;
struct FrameLighting;

class ShadowPass {
 public:
  // 512 texels over 64 metres: 12.5 cm each. Larger maps cost software renderers dearly
  // (twice the side took a fifth of the frame rate on the race benchmark).
  static constexpr int kSize = 512;
  static constexpr float kHalfWidth = 32.0f;  // metres around the focus point
  static constexpr float kDepthRange = 400.0f;
  // Shadows take simpler models at a third of the distance the main view does: a caster's
  // shape in 12.5 cm texels shows no detail the far model lacks.
  static constexpr float kLodBias = 3.0f;

  ShadowPass() = default;
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  bool init(std::string& error);
  // Renders the casters into the map not drawn last time; the result says how surfaces read it.
  ShadowInfo render(const FrameLighting& lighting, const CameraView& mainView,
                    const std::vector<const RenderWorld*>& worlds, SurfacePass& surfaces,
                    RenderResources& resources);

 private:
  unsigned framebuffer_[2] = {0, 0};
  unsigned depth_[2] = {0, 0};
  int next_ = 0;  // the map the next render draws into
  bool soft_ = false;
};

}  // namespace dg
