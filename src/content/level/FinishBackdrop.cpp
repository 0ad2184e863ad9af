/*
 * Switches a spare camera on and off from two facts: whether a ride has finished, and whether
 * another camera covers the screen. The completion event only sets a flag; lateUpdate does the
 * rest each frame, and the visible riding panel clears the flag.
 */
#include "content/level/FinishBackdrop.h"

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

namespace {

// Where the camera stands from the bike: behind it and above, looking at the rider's height.
constexpr float kBehind = 7.0f;
constexpr float kAbove = 3.0f;
constexpr float kLookHeight = 1.0f;
// A camera drawing over at least this share of the screen counts as the view.
constexpr float kScreenShare = 0.5f;

}  // namespace

void FinishBackdrop::start() {
  RunController::GameComplete_Event.add(this, &FinishBackdrop::finished);
  subscribed_ = true;
}

void FinishBackdrop::onDestroy() {
  if (subscribed_) RunController::GameComplete_Event.remove(this, &FinishBackdrop::finished);
}

void FinishBackdrop::lateUpdate() {
  if (!camera) return;
  if (ridingPanel && ridingPanel->activeInHierarchy()) finished_ = false;
  const bool show = finished_ && !anotherCameraDraws();
  // Placed only on the frame it switches on, so the view then holds still.
  if (show && !camera->enabled()) standBehindTheBike();
  if (camera->enabled() != show) camera->setEnabled(show);
}

bool FinishBackdrop::anotherCameraDraws() const {
  for (const Camera* other : object().scene().system<RenderWorld>().cameras().items()) {
    const Rect& v = other->viewport;
    // Small inset views don't count: one of 0.25 by 0.16 covers just 0.04 of the screen.
    if (other != camera.get() && other->isActiveAndEnabled() && v.width * v.height >= kScreenShare)
      return true;
  }
  return false;
}

void FinishBackdrop::standBehindTheBike() {
  const PlayerBikes_Class* bike = RunController::riddenBikeOfScene();
  if (!bike || !bike->PlayerBike_Transform) return;
  const Node& at = *bike->PlayerBike_Transform;
  // Holds the bike's level forward direction; the camera gets behind by subtracting it.
  Vec3 back = at.forward();
  back.y = 0.0f;
  // A bike pointing straight up or down leaves almost no level part to normalize, so a fixed
  // direction stands in.
  back = back.magnitude() > 1e-3f ? back.normalized() : Vec3{0, 0, 1};
  const Vec3 target = at.position() + Vec3{0, kLookHeight, 0};
  Node& self = camera->node();
  self.setPosition(target - back * kBehind + Vec3{0, kAbove, 0});
  self.lookAt(target);
}

}  // namespace dg
