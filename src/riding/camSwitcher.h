#pragma once
// The camera rig that follows the player's bike. It cycles four views on ChangeCamera (and
// key U): 0 and 1 ride fixed on the bike's visible body, 2 sits at a pose carried by the bike,
// 3 is the chase view MaxDist behind the bike at `height` above it, copying the bike's yaw
// with no lag and a tenth of its roll. Stunt set pieces take the camera off the bike
// (RemoveChild) and give it back (SetChild); InJump swings the chase placement to a fixed
// yaw. The first rig created is camSwitcher::instance; a later one leaves it in place and
// keeps the first alive across scene loads.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Camera;
class Node;
class SceneObject;
class controlHub;

class camSwitcher : public Behaviour {
 public:
  static inline Ref<camSwitcher> instance;

  Ref<Camera> BikeMainCam;   // data
  Ref<Camera> aroundCamera;  // data: an orbit camera kept off
  Ref<Node> cameraTarget;
  Ref<Camera> currentCamera;
  float dist = 1.0f;
  float MaxDist = 1.8f;
  float NitroAdditioner = 0.0f;  // data
  float height = 1.0f;
  // Orbit settings; they do not act on the riding views.
  float distance = 3.0f;
  float xSpeed = 10.0f;
  float ySpeed = 10.0f;
  float yMinLimit = -90.0f;
  float yMaxLimit = 90.0f;
  float distanceMin = 2.0f;
  float distanceMax = 10.0f;
  float x = 0.0f;
  float y = 0.0f;
  float smoothTime = 0.2f;
  float xSmooth = 0.0f;
  float ySmooth = 0.0f;
  float xVelocity = 0.0f;
  float yVelocity = 0.0f;
  int index = 0;
  float currentTargetAngle = 0.0f;
  int currentCameraIndex = 0;
  Ref<SceneObject> ctrlHub;  // data
  Ref<controlHub> outsideControls;
  bool InJump = false;

  void ChangeCamera();
  // Both put the current camera under the rig itself.
  void CamSetup();
  void RemoveChild();
  // Puts the current camera under the visible body of the bike being followed.
  void SetChild();

  void awake() override;
  void start() override;
  void lateUpdate() override;

 private:
  void parentCameraToRig();
  void placeFollowView();
  void followRoll(float roll);
};

}  // namespace dg
