/*
 * Checks the cameras around the bike and some small helpers that move or label things. The camera
 * rig either carries the camera itself, in the chase view, or hangs it on the bike's visible body,
 * and currentCameraIndex decides which. Cases with the rig create it through makeRig and let one
 * step pass before they set a view, because the first frame changes the view by itself. The zoom,
 * label, pose and mover cases need only a few plain scene objects.
 */
#include <gtest/gtest.h>

#include "RidingFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "riding/BikeControl.h"
#include "riding/CameraLookAt.h"
#include "riding/ChangePos.h"
#include "riding/SimpleMover.h"
#include "riding/camSwitcher.h"
#include "riding/camerazoomer.h"

namespace dg::testing {
namespace {

class CameraRigTest : public RidingFixture {
 protected:
  camSwitcher& makeRig(Node& target) {
    // The scope stays open until makeRig returns, so the camera and target are assigned before the
    // construction of the rig is finished.
    Scene::ConstructionScope building(scene());
    SceneObject& rigObject = scene().createObject("Camera Rig");
    SceneObject& camObject = scene().createObject("Bike Camera", &rigObject.node());
    cam = &camObject.addComponent<Camera>();
    rig = &rigObject.addComponent<camSwitcher>();
    rig->BikeMainCam = cam;
    rig->cameraTarget = target;
    return *rig;
  }
  Camera* cam = nullptr;
  camSwitcher* rig = nullptr;
};

TEST_F(CameraRigTest, ViewsCycleTwoThreeZeroOneWithTheLongChaseAfterViewTwo) {
  build();
  settle();
  makeRig(record().Player_Bike->node());
  step();
  Node& views = record().Player_Bike->node().child(2);
  // The views are found by child position, so this stops the test with a clear message if the
  // order of the bike's children changes.
  ASSERT_EQ(views.object().name(), "CameraViews");
  rig->currentCameraIndex = 2;
  rig->ChangeCamera();
  EXPECT_EQ(rig->currentCameraIndex, 3);
  EXPECT_EQ(rig->MaxDist, 3.0f);
  // The chase view keeps the camera under the rig, whereas view 0 moves it under the bike's
  // MainBody, so that it leans along with it.
  EXPECT_EQ(cam->node().parent(), &rig->node());
  rig->ChangeCamera();
  EXPECT_EQ(rig->currentCameraIndex, 0);
  EXPECT_EQ(cam->node().parent(), &*bike().bikeSetting.MainBody);
  EXPECT_NEAR(distance(cam->node().position(), views.child(0).position()), 0.0f, 1e-3f);
  rig->ChangeCamera();
  EXPECT_EQ(rig->currentCameraIndex, 1);
  bike().accelFwd = 1.0f;
  runFor(2.0f);
  EXPECT_NEAR(distance(cam->node().position(), views.child(1).position()), 0.0f, 0.05f)
      << "view 1 rides with the bike's body";
  rig->ChangeCamera();
  EXPECT_EQ(rig->currentCameraIndex, 2);
}

TEST_F(CameraRigTest, ChaseViewCopiesYawAtOnceAndATenthOfTheRoll) {
  SceneObject& target = scene().createObject("Target");
  makeRig(target.node());
  step();  // the rig's first frame changes the view once
  rig->currentCameraIndex = 3;
  rig->MaxDist = 3.0f;
  struct Case {
    float yaw, roll, expectedRoll;
  };
  // The camera takes a tenth of the signed roll: 20 gives 2, and 340 counts as -20 and gives -2. A
  // roll of exactly 0 leaves the camera as it was, which is why the last case still expects -2.
  for (const Case c :
       {Case{90.0f, 20.0f, 2.0f}, Case{200.0f, 340.0f, -2.0f}, Case{10.0f, 0.0f, -2.0f}}) {
    target.node().setPosition({5.0f, 2.0f, 7.0f});
    target.node().setEulerAngles({0.0f, c.yaw, c.roll});
    step();
    const Vec3 back = Quat::euler(0.0f, c.yaw, 0.0f) * Vec3::back() * 3.0f;
    // The camera sits 3 behind the target by yaw alone and 1 above it. For yaw 90 the offset is -3
    // along x, giving (2, 3, 7).
    const Vec3 expected{5.0f + back.x, 3.0f, 7.0f + back.z};
    EXPECT_NEAR(distance(cam->node().position(), expected), 0.0f, 1e-3f) << "yaw " << c.yaw;
    const Vec3 e = cam->node().eulerAngles();
    EXPECT_NEAR(math::deltaAngle(e.y, c.yaw), 0.0f, 0.01f);
    EXPECT_NEAR(math::deltaAngle(e.x, 10.0f), 0.0f, 0.01f);
    EXPECT_NEAR(math::deltaAngle(e.z, c.expectedRoll), 0.0f, 0.01f) << "roll " << c.roll;
  }
}

TEST_F(CameraRigTest, ZoomNarrowsAndAlwaysSnapsBackToFifty) {
  SceneObject& stunt = scene().createObject("Stunt Camera");
  Camera& stuntCam = stunt.addComponent<Camera>();
  auto& zoomer = scene().createObject("Zoom").addComponent<camerazoomer>();
  // The zoom starts at 50, is below 35 after a second and is back at exactly 50 after 2.2 seconds.
  // The second run is cut off halfway, and disabling the component must restore the 50 at once,
  // with no step in between.
  zoomer.StartCameraZoomer(stunt.node());
  EXPECT_EQ(stuntCam.fieldOfView, 50.0f);
  runFor(1.0f);
  EXPECT_LT(stuntCam.fieldOfView, 35.0f);
  runFor(1.2f);
  EXPECT_EQ(stuntCam.fieldOfView, 50.0f);
  zoomer.StartCameraZoomer(stunt.node());
  runFor(0.5f);
  zoomer.setEnabled(false);
  EXPECT_EQ(stuntCam.fieldOfView, 50.0f);
}

// Only 1, 2 and 3 themselves get their own endings; 21, 22 and 23 take TH like the rest.
TEST(CameraLookAtTest, PositionSuffixFollowsTheExactNumber) {
  const std::pair<int, const char*> cases[] = {
      {1, "1ST"},   {2, "2ND"},   {3, "3RD"},   {4, "4TH"},   {11, "11TH"},
      {12, "12TH"}, {13, "13TH"}, {21, "21TH"}, {22, "22TH"}, {23, "23TH"}};
  for (const auto& [position, label] : cases) {
    EXPECT_EQ(CameraLookAt::positionLabel(position), label);
  }
}

TEST_F(CameraRigTest, PositionLabelIsOnlyRewrittenWhenThePlaceChanges) {
  SceneObject& o = scene().createObject("Label");
  auto& text = o.addComponent<Text>();
  auto& look = o.addComponent<CameraLookAt>();
  look.PosDisplayer_TEXT = text;
  look.SetPos_Func(2);
  EXPECT_EQ(text.text, "2ND");
  // A text written by hand serves as a marker: if the second call with the same place wrote the
  // label again, the marker would be gone.
  text.text = "kept";
  look.SetPos_Func(2);
  EXPECT_EQ(text.text, "kept");
}

TEST_F(CameraRigTest, ChangePosCyclesThePosesAndRestartsWithoutMoving) {
  SceneObject& bikeObject = scene().createObject("Bike");
  auto& changer = scene().createObject("Changer").addComponent<ChangePos>();
  changer.Bike = bikeObject;
  for (float z : {5.0f, 10.0f}) {
    SceneObject& pose = scene().createObject("Pose");
    pose.node().setPosition({0.0f, 0.0f, z});
    changer.pos.push_back(pose.node());
  }
  step();
  // With two poses, the first two calls visit 5 and 10. The third only starts the cycle again and
  // leaves the bike at 10, and the fourth goes to 5.
  const float expectedZ[] = {5.0f, 10.0f, 10.0f, 5.0f};
  for (float z : expectedZ) {
    changer.ChangePoss();
    EXPECT_EQ(bikeObject.node().position().z, z);
  }
}

}  // namespace
}  // namespace dg::testing

namespace dg::testing {
namespace {

TEST_F(CameraRigTest, SimpleMoverCarriesItsBodyAtASteadyRate) {
  SceneObject& drifting = scene().createObject("Showroom Bike");
  auto& body = drifting.addComponent<Rigidbody>();
  // Without gravity the body keeps no other motion than the one the mover gives it.
  body.setUseGravity(false);
  auto& mover = drifting.addComponent<SimpleMover>();
  mover.rb = body;
  mover.Direction = {1.0f, 0.0f, 0.0f};
  mover.speed = 2.0f;
  // One step passes before the start is read, so the first frame does not count; speed 2 along x
  // for one second then gives a distance of 2.
  step();
  const float start = drifting.node().position().x;
  runFor(1.0f);
  EXPECT_NEAR(drifting.node().position().x - start, 2.0f, 0.05f);
}

}  // namespace
}  // namespace dg::testing
