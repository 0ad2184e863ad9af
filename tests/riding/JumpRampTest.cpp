// A jump ramp on the flat fixture: its parabola starts at the bike and lands 20 m ahead.

#include <gtest/gtest.h>

#include "StuntFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/paths/ParabolaPath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/JumpControl.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

// The order of calls is buildRide(), then ramp(), then enterAt(). ramp() reads the rig, camera and
// bike that buildRide() makes, and enterAt() goes through `jump`, which is null until ramp() has
// set it.
class JumpRampTest : public StuntFixture {
 protected:
  // Wires a complete ramp by hand: the path, its three marker nodes, an inactive stunt camera and
  // the links to the ride's own camera and bike. The closing step() gives the new components one
  // simulation step before a test uses them.
  JumpControl& ramp() {
    Scene::ConstructionScope building(scene());
    const auto point = [this](const char* name, const Vec3& at) -> Node& {
      Node& n = scene().createObject(name).node();
      n.setPosition(at);
      return n;
    };
    SceneObject& rampObject = scene().createObject("Jump Ramp");
    ParabolaPath& path = rampObject.addComponent<ParabolaPath>();
    // Start and landing share the height 0.5 and the top stands midway at 4.0, so the bike climbs
    // 3.5 m over the first 10 m. The height and distance limits in the flight test are taken from
    // these points.
    path.startPoint = point("JumpStartpos", {0, 0.5f, 0});
    path.topPoint = point("Top", {0, 4.0f, 10});
    path.endPoint = point("Landing", {0, 0.5f, 20});
    jump = &rampObject.addComponent<JumpControl>();
    jump->Parabola = path;
    jump->JumpStartpos = path.startPoint;
    jump->LandingPos = path.endPoint;
    jump->FixedCamPos = point("FixedCamPos", {8, 3, 10});
    SceneObject& fixedCam = scene().createObject("FC");
    fixedCam.addComponent<Camera>();
    // It starts switched off, so finding it active later shows that the jump switched it on.
    fixedCam.setActive(false);
    jump->FC = fixedCam.node();
    jump->playercam = cam->node();
    jump->PlayerCamParent = rig->node();
    jump->playerBikes = {record().Player_Bike->node()};
    step();
    return *jump;
  }
  // Gives the bike this speed and enters the ramp.
  void enterAt(float speed) {
    launch(speed);
    step();
    jump->onTriggerEnter(bikeCollider());
  }
  // Any of the three triggers counts, so the tests don't depend on which trick was picked.
  bool trickAsked() {
    Animator& anim = *rider().animator;
    return anim.getTrigger("Stunt1") || anim.getTrigger("Stunt2") || anim.getTrigger("Stunt3");
  }
  JumpControl* jump = nullptr;
};

TEST_F(JumpRampTest, BelowMinSpeedTheRampDoesNothing) {
  buildRide(ModeNumber::KnockOut);
  ramp();
  enterAt(30.0f);
  EXPECT_FALSE(jump->busy());
  EXPECT_FALSE(jump->Parabola->isPlaying());
  EXPECT_FALSE(jump->FC->object().activeSelf());
  expectCameraWithRig();
}

TEST_F(JumpRampTest, AFlightTakesTheCameraStopsCrashChecksAndGivesBothBackOnLanding) {
  buildRide(ModeNumber::FreeRide);  // the one mode whose rider checks for crashes
  ramp();
  // Without this the later check that InSpline is true could pass on a flag that was set before
  // the jump.
  ASSERT_FALSE(rider().InSpline);
  enterAt(60.0f);
  ASSERT_TRUE(jump->busy());
  EXPECT_TRUE(jump->Parabola->isPlaying());
  EXPECT_TRUE(bike().isjumping);
  EXPECT_TRUE(rider().InSpline) << "no crash detection in flight";
  EXPECT_FALSE(rider().ikActive) << "hands and feet free for the trick";
  EXPECT_TRUE(trickAsked());
  EXPECT_TRUE(jump->FC->object().activeSelf());
  EXPECT_FALSE(rig->enabled());
  EXPECT_FALSE(cam->enabled());
  EXPECT_EQ(body().interpolation(), RigidbodyInterpolation::None);

  // Half the flight brings the bike close to the 4 m top, so 3 m leaves room for step timing yet
  // is far above riding height.
  runFor(jump->Parabola->flightTime() * 0.5f);
  EXPECT_GT(record().Player_Bike->node().position().y, 3.0f) << "the bike flies the parabola";

  // The extra 0.1 s carries the run past the end of the path, so the landing has been handled
  // before the checks.
  runFor(jump->Parabola->flightTime() * 0.5f + 0.1f);
  EXPECT_FALSE(jump->busy());
  expectCameraWithRig();
  EXPECT_TRUE(rider().ikActive);
  EXPECT_FALSE(rider().InSpline) << "crash detection back after landing";
  EXPECT_FALSE(bike().isjumping);
  EXPECT_FALSE(body().isKinematic());
  EXPECT_EQ(body().interpolation(), RigidbodyInterpolation::Interpolate);
  // The landing point is at z = 20; the limit allows 2 m for where the bike is let go.
  EXPECT_GT(record().Player_Bike->node().position().z, 18.0f);
}

TEST_F(JumpRampTest, InStuntModeTheBikeFliesWithoutATrickOnceTheOpeningIsOver) {
  buildRide(ModeNumber::Stunt);
  ramp();
  // This first entry comes only about a second after the build, the settling time, so it is
  // refused. After 5 s more the same entry is accepted. The speed is given again because the bike
  // has been rolling in between.
  enterAt(60.0f);
  EXPECT_FALSE(jump->busy()) << "the bike is taken 5 s into the ride";
  runFor(5.0f);
  enterAt(60.0f);
  ASSERT_TRUE(jump->busy());
  EXPECT_FALSE(jump->canfollow);
  EXPECT_TRUE(rider().ikActive) << "hands and feet stay on the bars";
  EXPECT_FALSE(trickAsked());
  EXPECT_TRUE(logged("Stunt Mode"));
}

TEST_F(JumpRampTest, TheCameraComesBackWhenTheRampGoesMidFlight) {
  buildRide(ModeNumber::KnockOut);
  ramp();
  enterAt(60.0f);
  ASSERT_TRUE(jump->busy());
  runFor(0.2f);
  // No step follows, so the checks below hold only if the ramp gives everything back within this
  // call, not on a later update.
  jump->object().setActive(false);  // the ride's scene unloaded or rebuilt
  EXPECT_FALSE(jump->busy());
  EXPECT_FALSE(jump->Parabola->isPlaying());
  expectCameraWithRig();
  EXPECT_TRUE(rider().ikActive);
  EXPECT_FALSE(body().isKinematic());
}

// A reset of the ride moves the bike's node (the run controller's SetBikePos) while the flight
// has the body kinematic and the bike queues its upright turn on the body every air step: the
// move must win, end the flight there and give the camera back.
TEST_F(JumpRampTest, AResetMidFlightPutsTheBikeWhereItWasSentAndEndsTheJump) {
  buildRide(ModeNumber::KnockOut);
  ramp();
  enterAt(60.0f);
  ASSERT_TRUE(jump->busy());
  // At 0.4 of the flight the bike is still short of the top and the path is still driving it,
  // which the next assertion confirms.
  runFor(jump->Parabola->flightTime() * 0.4f);
  ASSERT_TRUE(jump->Parabola->isPlaying());
  // The target lies 30 m to the side, behind the start and turned by 90 degrees. No point or
  // heading of the flight comes within the 0.5 m and 5 degree limits, so they pass only if the
  // move won.
  const Vec3 restart{30.0f, 0.5f, -10.0f};
  const Quat facing = Quat::euler(0.0f, 90.0f, 0.0f);
  record().SetBikePos(restart, facing);
  step();
  EXPECT_LT(distance(record().Player_Bike->node().position(), restart), 0.5f)
      << "the bike stays where the reset put it";
  EXPECT_LT(angle(record().Player_Bike->node().rotation(), facing), 5.0f);
  EXPECT_FALSE(jump->Parabola->isPlaying());
  EXPECT_FALSE(jump->busy());
  expectCameraWithRig();
  EXPECT_FALSE(body().isKinematic());
  EXPECT_FALSE(bike().isjumping);
  EXPECT_FALSE(jump->FC->object().activeSelf()) << "the stunt camera put away";
}

}  // namespace
}  // namespace dg::testing
