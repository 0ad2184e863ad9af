#include "content/cutscene/CutSceneDirector.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

float CutSceneDirector::length() const {
  float total = 0.0f;
  for (const Shot& shot : shots) total += shot.seconds;
  return total;
}

// A shot gives way exactly at its length: with shots of 2 s and 3 s, a clock of 2.0 s already
// gives index 1, and from 5 s on the last index stays. An empty list gives -1, which film rules
// out before it asks.
int CutSceneDirector::currentShot() const {
  float start = 0.0f;
  for (size_t i = 0; i < shots.size(); ++i) {
    if (elapsed_ < start + shots[i].seconds) return static_cast<int>(i);
    start += shots[i].seconds;
  }
  return static_cast<int>(shots.size()) - 1;
}

void CutSceneDirector::onEnable() {
  elapsed_ = 0.0f;
  if (standIn) standIn->object().setActive(true);
  film();
}

void CutSceneDirector::onDisable() {
  if (standIn) standIn->object().setActive(false);
}

void CutSceneDirector::lateUpdate() {
  elapsed_ += time().deltaTime();
  film();
}

void CutSceneDirector::film() {
  if (shots.empty() || !camera) return;
  const int now = currentShot();
  float start = 0.0f;
  for (int i = 0; i < now; ++i) start += shots[static_cast<size_t>(i)].seconds;
  const Shot& shot = shots[static_cast<size_t>(now)];
  // The floor of 0.01 s keeps a shot of no length from dividing by zero, and the clamp holds the
  // last pose after the end.
  const float u = std::clamp((elapsed_ - start) / std::max(shot.seconds, 0.01f), 0.0f, 1.0f);
  const Pose pose = shot.at(u);
  Node& eye = camera->node();
  eye.setPosition(pose.eye);
  eye.lookAt(pose.target);
  camera->fieldOfView = pose.fieldOfView;
  for (size_t i = 0; i < shots.size(); ++i) {
    if (shots[i].caption) shots[i].caption->setActive(static_cast<int>(i) == now);
  }
  if (const PlayerBikes_Class* bike = RunController::riddenBikeOfScene(); bike && standIn) {
    const Node& real = *bike->PlayerBike_Transform;
    standIn->setPositionAndRotation(real.position(), real.rotation());
  }
}

}  // namespace dg
