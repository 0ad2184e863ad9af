/*
 * Lets the player change between the profile's bike and the touch-input bike during a free ride,
 * and counts the metres ridden on each. A swap reads the position and heading of the bike being
 * left, switches that one off, puts the other down slightly higher, and then has follow() turn the
 * cameras and mini-map to it. touchRidden_ says which bike is in use; it steers the swap, the
 * metre count and the respawns that FreeModeHandler makes.
 */
#include "freeride/FreeRideBikeStyle.h"

#include "freeride/FreeModeHandler.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeController.h"
#include "riding/TouchBikeControls.h"
#include "riding/camSwitcher.h"
#include "riding/controlHub.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

// A bike put down elsewhere: released to physics, standing still.
void putDown(SceneObject& bike, const Vec3& at, const Quat& facing) {
  bike.node().setPositionAndRotation(at, facing);
  if (auto* body = bike.getComponent<Rigidbody>()) {
    body->setKinematic(false);
    // The physics body is given the same pose as the node, so the two agree from the first step.
    body->setPosition(at);
    body->setRotation(facing);
    body->setVelocity(Vec3::zero());
    body->setAngularVelocity(Vec3::zero());
  }
}

Quat headingOf(const Node& node) {
  // Only the turn about the vertical axis is kept: a bike lying at (30, 45, 90) gives (0, 45, 0),
  // so the next one is put down upright.
  return Quat::euler(0.0f, node.eulerAngles().y, 0.0f);
}

}  // namespace

Node& FreeRideBikeStyle::touchBikeNode() const {
  return touchBike->node();
}

void FreeRideBikeStyle::update() {
  const Input& in = input();
  if (in.getKeyDown(Key::B) || in.getGamepadButtonDown(GamepadButton::Back)) SwapBikeStyle();
  // The swap is refused until the ride is under way, so the wish is tried again each frame and
  // cleared once it succeeds. touchRidden_ is tested first, as a swap from the touch bike would go
  // the wrong way.
  if (StartOnTouchBike && !touchRidden_ && SwapBikeStyle()) StartOnTouchBike = false;
  countRidden();
}

void FreeRideBikeStyle::countRidden() {
  if (!handler || !handler->rideUnderWay()) {
    // When riding resumes, the first frame only records a position, so movement during the break
    // is not counted.
    counting_ = false;
    return;
  }
  const Vec3 now = touchRidden_ && touchBike
                       ? touchBike->node().position()
                       : handler->currentBike().PlayerBike_Transform->position();
  const float step = distance(now, last_);
  // A step longer than kMaxRiddenStep is taken as a jump, such as a respawn, and adds nothing.
  // last_ still moves on, so counting resumes from the new place.
  if (counting_ && step <= kMaxRiddenStep) (touchRidden_ ? touchMetres_ : profileMetres_) += step;
  last_ = now;
  counting_ = true;
}

bool FreeRideBikeStyle::SwapBikeStyle() {
  // False means that nothing changed; update() relies on this to keep trying.
  if (!handler || !touchBike || !handler->rideUnderWay()) return false;
  if (touchRidden_) {
    rideProfileBike();
  } else {
    rideTouchBike();
  }
  return true;
}

void FreeRideBikeStyle::rideTouchBike() {
  PlayerBikes_Class& bike = handler->currentBike();
  const Node& from = *bike.PlayerBike_Transform;
  const Vec3 at = from.position() + Vec3(0.0f, kDropHeight, 0.0f);
  const Quat facing = headingOf(from);
  bike.Player_Bike->setActive(false);
  // Rider 0 is male and any other number female, the same rule as in FreeModeHandler::SetUpRider.
  const bool female = PlayerPrefsManager_Script::_Instance &&
                      PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func() != 0;
  if (MaleRider) MaleRider->setActive(!female);
  if (FemaleRider) FemaleRider->setActive(female);
  SceneObject& touch = touchBike->object();
  touch.setActive(true);
  // On a touch screen the riding buttons drive it, elsewhere the keyboard and controller.
  useTouchBikeButtons(touch, input().touchScreen());
  putDown(touch, at, facing);
  touchRidden_ = true;
  // The next frame starts a fresh measurement, so the gap between the two bikes is not counted as
  // ridden.
  counting_ = false;
  follow(touch.node());
}

void FreeRideBikeStyle::rideProfileBike() {
  PlayerBikes_Class& bike = handler->currentBike();
  const Node& from = touchBike->node();
  const Vec3 at = from.position() + Vec3(0.0f, kDropHeight, 0.0f);
  const Quat facing = headingOf(from);
  touchBike->object().setActive(false);
  bike.Player_Bike->setActive(true);
  putDown(*bike.Player_Bike, at, facing);
  touchRidden_ = false;
  counting_ = false;
  follow(*bike.PlayerBike_Transform);
}

void FreeRideBikeStyle::placeTouchBike(const Node& spot) {
  // A respawn point's full rotation is used here, unlike in a swap, so the points must themselves
  // stand upright.
  putDown(touchBike->object(), spot.position(), spot.rotation());
}

// The cameras and the map turn to the bike now ridden; the rig goes to its chase view, as the
// fixed views hang on the other bike's body.
void FreeRideBikeStyle::follow(Node& bike) {
  if (camSwitcher* rig = handler->Camera_SwitcherScript.get()) {
    rig->cameraTarget = bike;
    rig->ctrlHub = bike.object();
    rig->outsideControls = bike.object().getComponent<controlHub>();
    // A rig already at index 3 is left alone; from any other view the index is set to 2 before
    // ChangeCamera is called.
    if (rig->currentCameraIndex != 3) {
      rig->currentCameraIndex = 2;
      rig->ChangeCamera();
    }
  }
  if (handler->miniMap_ScriptRef) handler->miniMap_ScriptRef->target = bike;
  if (handler->BackCamera) handler->BackCamera->setParent(&bike, false);
}

}  // namespace dg
