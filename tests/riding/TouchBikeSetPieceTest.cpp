// The roll zone and the spiral ramp with a stand-in touch-input bike: a body carrying a
// BikeController, tagged as the player.

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeController.h"
#include "riding/JumpStyles.h"
#include "riding/SpiralJumpScript.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

class TouchBikeSetPieceTest : public GameFixture {
 protected:
  TouchBikeSetPieceTest() {
    Scene::ConstructionScope building(scene());
    SceneObject& bike = scene().createObject("Touch Bike");
    bike.setTag(std::string(Constants::PlayerTag));
    collider = &bike.addComponent<BoxCollider>(Vec3{0.5f, 1.0f, 2.0f});
    body = &bike.addComponent<Rigidbody>();
    // Gravity is off so the body does not fall away from height 2 during the seconds of simulated
    // time the tests run.
    body->setUseGravity(false);
    controller = &bike.addComponent<BikeController>();
    bike.node().setPosition({0, 2, 0});
  }
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  BikeController* controller = nullptr;
};

TEST_F(TouchBikeSetPieceTest, ARollZoneRollsSeventyDegreesThenReArmsFiveSecondsLater) {
  JumpStyles& zone = scene().createObject("Roll Zone").addComponent<JumpStyles>();
  zone.node().setPosition({0, 4, 0});
  step();
  zone.onTriggerEnter(*collider);
  ASSERT_TRUE(zone.inalready);
  const float roll = zone.TargetRot.z;
  // deltaAngle gives the signed shortest turn, so a stored 290 reads as -70. Either side is
  // accepted here, and the next two lines pin the stored form to 0 to 360.
  EXPECT_TRUE(math::deltaAngle(0.0f, roll) == 70.0f || math::deltaAngle(0.0f, roll) == -70.0f);
  EXPECT_GE(roll, 0.0f);
  EXPECT_LE(roll, 360.0f);
  zone.onTriggerEnter(*collider);  // busy: a second entry changes nothing
  EXPECT_EQ(zone.TargetRot.z, roll);
  runFor(1.0f);
  EXPECT_NEAR(math::deltaAngle(body->node().localEulerAngles().z, roll), 0.0f, 0.01f);
  EXPECT_EQ(zone.jumpStyleoSpeed, 0.0f);
  EXPECT_TRUE(zone.inalready);
  // With the second already run this makes 6 s since entry: the zone was still busy at 1 s and
  // must be free by now.
  runFor(5.0f);
  EXPECT_FALSE(zone.inalready);
}

TEST_F(TouchBikeSetPieceTest, ARollZoneEnteredFromFarBelowDoesNotRollButStaysBusy) {
  JumpStyles& zone = scene().createObject("Roll Zone").addComponent<JumpStyles>();
  // The gap is 7.5 - 2 = 5.5, while the zone that does roll the bike sits at 4, a gap of 2.
  zone.node().setPosition({0, 7.5f, 0});  // more than 5 above the bike
  step();
  zone.onTriggerEnter(*collider);
  EXPECT_TRUE(zone.inalready);
  // Longer than the 6 s after which the rolling zone was free again, so a zone still busy here is
  // not merely late.
  runFor(7.0f);
  EXPECT_NEAR(math::deltaAngle(body->node().localEulerAngles().z, 0.0f), 0.0f, 0.01f);
  EXPECT_TRUE(zone.inalready) << "busy until something re-arms it";
  zone.inalreadyFalse();
  EXPECT_FALSE(zone.inalready);
}

TEST_F(TouchBikeSetPieceTest, ASpiralRampHoldsTheBikeThenReleasesItAndReArms) {
  SceneObject& rampObject = scene().createObject("Spiral Ramp");
  Animator& rampAnimator = rampObject.addComponent<Animator>();
  BoxCollider& rampBox = rampObject.addComponent<BoxCollider>(Vec3{4, 1, 4});
  SpiralJumpScript& ramp = rampObject.addComponent<SpiralJumpScript>();
  SceneObject& parent = scene().createObject("Bikes");
  step();
  EXPECT_EQ(ramp.anim.get(), &rampAnimator);
  // The frozen body and the raised flag are set by hand, so that the ramp's clearing of each can
  // be seen.
  body->setConstraints(RigidbodyConstraints::FreezeAll);
  controller->spiraljumpbool = true;
  ramp.SetAnimtoGO(*body, &parent.node());
  EXPECT_TRUE(rampAnimator.getTrigger("StartSpiral"));
  EXPECT_FALSE(rampBox.enabled());
  // The release comes in two stages. After 1 s the constraints are gone and the bike hangs under
  // the given parent, but the flag and the disabled box still hold; after 2 s both are back.
  runFor(1.0f);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
  EXPECT_EQ(body->node().parent(), &parent.node());
  EXPECT_TRUE(controller->spiraljumpbool);
  EXPECT_FALSE(rampBox.enabled());
  runFor(1.0f);
  EXPECT_FALSE(controller->spiraljumpbool);
  EXPECT_TRUE(rampBox.enabled());
  EXPECT_FALSE(ramp.busy());
}

}  // namespace
}  // namespace dg::testing
