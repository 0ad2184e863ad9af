#include "riding/camerazoomer.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"

namespace dg {

void camerazoomer::StartCameraZoomer(Ref<Node> node) {
  cam = node ? node->object().getComponent<Camera>() : nullptr;
  t = 0.0f;
  if (!cam) return;
  cam->fieldOfView = 50.0f;
  stopRoutine(zooming_);
  zooming_ = startRoutine(zoom());
}

// A set piece that ends before the zoom does lets go of the camera (cam cleared): the zoom
// stops there.
Routine camerazoomer::zoom() {
  while (cam && t < 1.0f) {
    cam->fieldOfView = math::lerp(50.0f, 10.0f, t);
    t += time().fixedDeltaTime() * 0.5f;
    co_await waitSeconds(0.02f);
  }
  if (cam) cam->fieldOfView = 50.0f;
}

void camerazoomer::onDisable() {
  if (cam) cam->fieldOfView = 50.0f;
}

}  // namespace dg
