#include "riding/FollowSpline.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/paths/SplinePath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "riding/camerazoomer.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kMinSpeed = 35.0f;
// Fraction of the path travelled a second on top of animSpeed.
constexpr float kBaseTravelRate = 0.25f;
// The travel's fraction (in hundredths) where the bike's frozen angles are set once more, on
// the way down out of the loop.
constexpr int kSecondStraighteningAt = 80;
// Time the sections stay put away after a travel, so the bike does not enter the other at once.
constexpr float kSectionsAwayAfterTravel = 5.0f;
constexpr float kZoomRestFieldOfView = 50.0f;

camSwitcher* rigOf(const Ref<SceneObject>& object) {
  return object ? object->getComponent<camSwitcher>() : nullptr;
}

}  // namespace

void FollowSpline::awake() {
  Looping = false;
}

Rigidbody* FollowSpline::bikeBody() const {
  return bike ? bike->getComponent<Rigidbody>() : nullptr;
}

void FollowSpline::onTriggerEnter(Collider& other) {
  if (busy_ || !other.compareTag(Constants::PlayerTag) || !BikeControl::Instance) return;
  if (!(BikeControl::Instance->speed > kMinSpeed) || !spline || spline->followers.empty()) return;
  BikeControl* entering = other.object().getComponentInParent<BikeControl>();
  if (!entering) return;
  busy_ = true;
  ++ridden;
  if (BikeAnimation::Instance) BikeAnimation::Instance->InSpline = true;
  Spline1st = object().name() == "Spline1";
  if (SceneObject* other = Spline1st ? Spline2.get() : Spline1.get()) other->setActive(false);
  isSplineStart = true;
  takeCamera();
  bike = entering->object();
  if (Rigidbody* body = bikeBody()) {
    constraintsBefore_ = body->constraints();
    body->setConstraints(RigidbodyConstraints::FreezeRotationY |
                         RigidbodyConstraints::FreezeRotationZ);
  }
  bike->node().setLocalEulerAngles(MaintainPos);
  spline->followers[0].target = bike->node();
  startRoutine(travel());
}

void FollowSpline::takeCamera() {
  if (camSwitcher* rig = rigOf(PlayerCamParent)) {
    rig->RemoveChild();
    rig->setEnabled(false);
  }
  if (PlayerCam && StuntCamPos) {
    PlayerCam->node().setPositionAndRotation(StuntCamPos->position(), StuntCamPos->rotation());
  }
  if (camerazoomer* zoom = getComponent<camerazoomer>(); zoom && PlayerCam) {
    zoom->StartCameraZoomer(PlayerCam->node());
  }
}

Routine FollowSpline::travel() {
  Rigidbody* body = bikeBody();
  pathSpeed_ = body ? 2.0f * body->velocity().magnitude() : 0.0f;
  float s = 0.0f;
  while (true) {
    co_await nextFrame();
    s = std::min(s + time().deltaTime() * (animSpeed + kBaseTravelRate), 1.0f);
    spline->setFollowerFraction(0, s);
    if (body) {
      // Through the body, so no turn queued on it undoes the placement.
      body->setPosition(spline->pointAt(s));
      body->setRotation(pathRotation(s));
      body->setVelocity(spline->directionAt(s) * pathSpeed_);
    }
    if (static_cast<int>(std::lround(s * 100.0f)) == kSecondStraighteningAt) {
      bike->node().setLocalEulerAngles(MaintainPos);
    }
    if (s >= 1.0f) break;
  }
  endTravel();
  co_await waitSeconds(kSectionsAwayAfterTravel);
  busy_ = false;
  if (Spline1) Spline1->setActive(true);
  if (Spline2) Spline2->setActive(true);
}

// Nose along the path, wheels toward the road under it, the heading's right kept level.
Quat FollowSpline::pathRotation(float s) const {
  const Vec3 along = spline->directionAt(s);
  const Vec3 right = Quat::euler(MaintainPos) * Vec3::right();
  return Quat::lookRotation(along, cross(along, right));
}

void FollowSpline::endTravel() {
  isSplineStart = false;
  if (BikeAnimation::Instance) BikeAnimation::Instance->InSpline = false;
  if (camSwitcher* rig = rigOf(PlayerCamParent)) {
    rig->SetChild();
    rig->setEnabled(true);
  }
  if (camerazoomer* zoom = getComponent<camerazoomer>()) {
    if (zoom->cam) zoom->cam->fieldOfView = kZoomRestFieldOfView;
    zoom->cam = nullptr;
  }
  // A scene being torn down may have taken the path first.
  if (spline && !spline->followers.empty()) {
    spline->followers[0].target = nullptr;
    spline->followers[0].fraction = 0.0f;
  }
  if (bike) bike->node().setLocalEulerAngles(MaintainPos);
  if (Rigidbody* body = bikeBody()) {
    body->setConstraints(constraintsBefore_);
    body->setInterpolation(RigidbodyInterpolation::Interpolate);
  }
}

void FollowSpline::onDisable() {
  if (isSplineStart) endTravel();
  if (!busy_) return;
  busy_ = false;
  if (Spline1) Spline1->setActive(true);
  if (Spline2) Spline2->setActive(true);
}

}  // namespace dg
