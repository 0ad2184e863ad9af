/*
 * Moves one camera between views by changing its parent and, for some views, writing its pose
 * every frame. ChangeCamera picks the view and the parent; lateUpdate handles the key first and
 * then places views 2 and 3, so a new view is in position the same frame. Views 0 and 1 get their
 * pose once, then ride with the node they hang under. Without a cameraTarget no view is placed.
 */
#include "riding/camSwitcher.h"

#include <cmath>

#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "riding/BikeControl.h"
#include "riding/controlHub.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

void camSwitcher::awake() {
  if (!instance) {
    instance = this;
  } else {
    scenes().dontDestroyOnLoad(instance->object());
  }
}

// A level or free ride starts in view 2, so the first change leaves it in the chase view; a
// PVP race keeps the view it has.
void camSwitcher::start() {
  if (ctrlHub) outsideControls = ctrlHub->getComponent<controlHub>();
  BikeMainCam->setEnabled(true);
  if (aroundCamera) aroundCamera->setEnabled(false);
  currentCamera = BikeMainCam;
  if (PlayerBikes_Class* record = RunController::riddenBikeOfScene()) {
    if (Constants::Current_Mode != ModeNumber::PVP) currentCameraIndex = 2;
    cameraTarget = record->PlayerBike_Transform;
  }
  if (cameraTarget) currentTargetAngle = cameraTarget->eulerAngles().z;
  ChangeCamera();
}

void camSwitcher::ChangeCamera() {
  const int next = currentCameraIndex == 3 ? 0 : currentCameraIndex + 1;
  // View 3 takes no pose from CameraViews: the camera goes back under the rig and placeFollowView
  // positions it each frame, MaxDist behind the bike.
  if (currentCameraIndex == 2) {
    parentCameraToRig();
    MaxDist = next == 3 ? 3.0f : 1.8f;
  } else if (cameraTarget) {
    for (Node* child : cameraTarget->children()) {
      // When the bike has no pose for the next view, the camera keeps its parent and place, but
      // the index still advances.
      if (child->object().name() != "CameraViews" || next >= child->childCount()) continue;
      const Node& pose = child->child(next);
      BikeMainCam->node().setPositionAndRotation(pose.position(), pose.rotation());
      SetChild();
    }
  }
  currentCameraIndex = next;
}

void camSwitcher::CamSetup() {
  parentCameraToRig();
}

void camSwitcher::RemoveChild() {
  parentCameraToRig();
}

// The touch-input bike's visible body does not move on its own: the camera rides its root.
void camSwitcher::SetChild() {
  BikeControl* bike = cameraTarget->object().getComponent<BikeControl>();
  currentCamera->node().setParent(bike ? bike->bikeSetting.MainBody.get() : cameraTarget.get());
}

void camSwitcher::parentCameraToRig() {
  if (currentCamera) currentCamera->node().setParent(&node());
}

void camSwitcher::lateUpdate() {
  if (input().getKeyDown(Key::U)) ChangeCamera();
  BikeMainCam->setEnabled(true);
  if (aroundCamera) {
    aroundCamera->setEnabled(false);
    aroundCamera->object().setActive(false);
  }
  currentCamera = BikeMainCam;
  if ((currentCameraIndex == 2 || currentCameraIndex == 3) && cameraTarget) placeFollowView();
}

void camSwitcher::placeFollowView() {
  Node& bike = *cameraTarget;
  Node& cam = BikeMainCam->node();
  // Worked out afresh each frame, so a change of distance must go into MaxDist or NitroAdditioner;
  // a value written to dist is lost.
  dist = MaxDist + NitroAdditioner;
  const Vec3 bikeAngles = bike.eulerAngles();
  const float yaw = bikeAngles.y;
  const float chaseHeight = bike.position().y + height;
  // In a jump only the position uses 120 degrees; the rotation set below keeps the bike's yaw.
  const float placementYaw = InJump ? 120.0f : yaw;
  if (currentCameraIndex == 2) {
    cam.setPosition(bike.child(2).child(2).position());
  } else {
    const float back = InJump ? dist + 0.1f : dist;
    Vec3 p = bike.position() - Quat::euler(0.0f, placementYaw, 0.0f) * Vec3::forward() * back;
    p.y = InJump ? chaseHeight - 0.3f : chaseHeight;
    cam.setPosition(p);
  }
  followRoll(bikeAngles.z);
  if (currentCameraIndex == 2) {
    cam.setRotation(bike.child(2).child(2).rotation());
  } else {
    cam.setRotation(Quat::euler(height * 10.0f, yaw, currentTargetAngle));
  }
}

// A tenth of the bike's roll, signed; at exactly 0 or 180 the last value stays.
void camSwitcher::followRoll(float roll) {
  // A roll of 30 gives 3, and 330, which is 30 the other way, gives -3.
  if (roll > 0.0f && roll < 180.0f) {
    currentTargetAngle = roll / 10.0f;
  } else if (roll > 180.0f) {
    currentTargetAngle = (360.0f - roll) / -10.0f;
  }
}

}  // namespace dg
