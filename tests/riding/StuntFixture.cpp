/*
 * Adds the chase camera and its rig to the riding fixture's bike, so that set pieces have a camera
 * to take and return.
 */
#include "StuntFixture.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg::testing {

// Mode and bike number are set before build(), so the components made there find them in place.
// The rig comes after, because it targets the built bike.
void StuntFixture::buildRide(int mode) {
  Constants::Current_Mode = mode;
  Constants::Current_Bike = 0;
  build();
  {
    Scene::ConstructionScope building(scene());
    SceneObject& rigObject = scene().createObject("Camera Rig");
    SceneObject& camObject = scene().createObject("Bike Camera", &rigObject.node());
    cam = &camObject.addComponent<Camera>();
    rig = &rigObject.addComponent<camSwitcher>();
    rig->BikeMainCam = cam;
    rig->cameraTarget = record().Player_Bike->node();
  }
  // What the run controller does when the ride is set up.
  bike().PlayerAnim = rider().animator;
  settle();
}

Collider& StuntFixture::bikeCollider() {
  return *record().Player_Bike->getComponent<BoxCollider>();
}

// The camera's parent isn't checked here; tests that care compare it themselves.
void StuntFixture::expectCameraWithRig() const {
  EXPECT_TRUE(rig->enabled());
  EXPECT_TRUE(cam->enabled());
  EXPECT_FALSE(rig->InJump);
}

}  // namespace dg::testing
