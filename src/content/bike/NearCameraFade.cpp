#include "content/bike/NearCameraFade.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace dg {

namespace {
// The middle of a seated rider, above the bike's ground point.
constexpr float kMiddleHeight = 1.0f;
}  // namespace

void NearCameraFade::lateUpdate() {
  // Looked up again only when the one followed goes off: finding the main camera searches
  // the scene, too dear for every rider every frame.
  if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = Camera::main(scene());
  const Camera* camera = camera_.get();
  if (!camera) return;
  const Vec3 middle = node().position() + Vec3(0.0f, kMiddleHeight, 0.0f);
  const float d = distance(camera->node().position(), middle);
  const float t = std::clamp((d - fadeStart) / std::max(fadeEnd - fadeStart, 0.01f), 0.0f, 1.0f);
  apply(minimumAlpha + (1.0f - minimumAlpha) * t);
}

void NearCameraFade::onDisable() {
  apply(1.0f);
}

void NearCameraFade::apply(float alpha) {
  if (alpha == shown_) return;
  shown_ = alpha;
  for (const MaterialPtr& m : materials) {
    m->color.a = alpha;
    m->shading = alpha < 1.0f ? Shading::Transparent : Shading::Lit;
  }
}

}  // namespace dg
