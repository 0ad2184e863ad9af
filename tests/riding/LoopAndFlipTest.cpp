// A loop section and a flip ramp on the flat fixture, each taking the chase camera and
// handing it back.

#include <gtest/gtest.h>

#include "StuntFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/paths/SplinePath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/FlipStunt.h"
#include "riding/FollowSpline.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "support/ExpectNear.h"

namespace dg::testing {
namespace {

// buildRide() has to come before section(), which links the rig and camera, and section() before
// enterAt(), which goes through `loop`.
class LoopSectionTest : public StuntFixture {
 protected:
  FollowSpline& section() {
    Scene::ConstructionScope building(scene());
    SceneObject& first = scene().createObject("Spline1");
    loop = &first.addComponent<FollowSpline>();
    SplinePath& path = scene().createObject("Loop Path").addComponent<SplinePath>();
    // The path runs in along x = 0, climbs to 10.5, comes back down and leaves along x = 1. The
    // sideways metre keeps the way out clear of the way in, and the last point gives the exit at z
    // = 20.
    path.setPoints({{0, 0.5f, 2},
                    {0, 0.5f, 10},
                    {0, 5.5f, 15},
                    {0, 10.5f, 10},
                    {0, 5.5f, 5},
                    {1, 0.5f, 10},
                    {1, 0.5f, 20}});
    // One empty follower slot. The section puts the bike's node in it on entry and empties it
    // again at the end, which the ride test checks.
    path.followers.resize(1);
    loop->spline = path;
    loop->animSpeed = 0.75f;  // the whole path in one second
    // The test expects exactly these angles on the bike right after it enters.
    loop->MaintainPos = {0, 30, 0};
    loop->PlayerCamParent = rig->object();
    loop->PlayerCam = cam->object();
    loop->StuntCamPos = scene().createObject("StuntCamPos").node();
    loop->Spline1 = first;
    loop->Spline2 = scene().createObject("Spline2");
    step();
    return *loop;
  }
  // Calls the trigger callback directly after one step at the given speed; 40 becomes 40 / 2.7,
  // about 14.8 m/s.
  void enterAt(float speed) {
    launch(speed);
    step();
    loop->onTriggerEnter(bikeCollider());
  }
  // Compares through deltaAngle because Euler angles wrap: 359.995 against 0 is a difference of
  // 0.005 and passes, where plain subtraction would report nearly 360.
  void expectAngles(const Vec3& degrees) {
    const Vec3 e = record().Player_Bike->node().localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(math::deltaAngle(e[axis], degrees[axis]), 0.0f, 0.01f) << "axis " << axis;
    }
  }
  FollowSpline* loop = nullptr;
};

TEST_F(LoopSectionTest, AtSpeed35OrLessTheSectionDoesNothing) {
  buildRide(ModeNumber::Race);
  section();
  // The limit itself must not start the section, so an entry test that accepted equal speed would
  // fail here. The unchanged constraints show that the body was not touched either.
  enterAt(35.0f);
  EXPECT_FALSE(loop->busy());
  EXPECT_FALSE(loop->isSplineStart);
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeRotationZ);
}

TEST_F(LoopSectionTest, TheBikeRidesTheLoopWithItsAnglesForcedAndTheCameraComesBack) {
  buildRide(ModeNumber::FreeRide);
  section();
  enterAt(40.0f);
  // Everything down to the follower check is read with no step in between, so the entry callback
  // has to do all of it itself.
  ASSERT_TRUE(loop->isSplineStart);
  EXPECT_TRUE(rider().InSpline);
  EXPECT_FALSE(loop->Spline2->activeSelf());
  EXPECT_EQ(body().constraints(), 96) << "heading and roll frozen, pitch free";
  expectAngles({0, 30, 0});
  EXPECT_EQ(cam->node().parent(), &rig->node()) << "the camera is off the bike";
  EXPECT_FALSE(rig->enabled());
  EXPECT_EQ(loop->spline->followers[0].target.get(), &record().Player_Bike->node());

  // Half of the one-second path puts the bike in the raised part of the loop, well above its 0.5 m
  // entry height.
  runFor(0.5f);
  EXPECT_GT(record().Player_Bike->node().position().y, 5.0f) << "up in the loop";

  // This makes 1.1 s in all, just past the end of the path, so the bike has been released.
  runFor(0.6f);
  EXPECT_FALSE(loop->isSplineStart);
  EXPECT_FALSE(rider().InSpline);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(cam->node().parent(), &*bike().bikeSetting.MainBody) << "the camera is on the bike";
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeRotationZ) << "its own freeze back";
  EXPECT_FALSE(loop->spline->followers[0].target);
  EXPECT_EQ(loop->spline->followers[0].fraction, 0.0f);
  EXPECT_GT(record().Player_Bike->node().position().z, 18.0f) << "out at the far end";
  EXPECT_GT(body().velocity().z, 0.0f) << "leaving forward along the exit";
  // Release and readiness are separate: the bike and camera are already back, but the section
  // stays busy and Spline2 stays hidden until the wait run below is over.
  EXPECT_TRUE(loop->busy());
  EXPECT_FALSE(loop->Spline2->activeSelf());

  runFor(5.0f);
  EXPECT_FALSE(loop->busy());
  EXPECT_TRUE(loop->Spline2->activeSelf());
}

TEST_F(LoopSectionTest, PuttingTheSectionAwayMidLoopGivesTheBikeAndCameraBack) {
  buildRide(ModeNumber::Race);
  section();
  enterAt(40.0f);
  runFor(0.3f);
  // Deactivating has to undo the entry at once, with no step to help. Spline2 also returns
  // immediately here, without the wait that follows a completed loop.
  loop->object().setActive(false);
  EXPECT_FALSE(loop->isSplineStart);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(cam->node().parent(), &*bike().bikeSetting.MainBody);
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeRotationZ);
  EXPECT_TRUE(loop->Spline2->activeSelf());
}

// A ride ended mid-loop (the scene torn down) may take the path away before the section: the
// section still gives the bike and camera back, without an error.
TEST_F(LoopSectionTest, EndingTheRideMidLoopLogsNoError) {
  buildRide(ModeNumber::Race);
  section();
  enterAt(40.0f);
  runFor(0.3f);
  ASSERT_TRUE(loop->isSplineStart);
  // The path must really be gone before the section is put away, so the destroyed objects are
  // flushed first. The section then has to let go of the bike with its path reference already
  // dead.
  loop->spline->object().destroy();
  scene().flushDestroyed();
  loop->object().setActive(false);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeRotationZ);
  // Looks at every logged line, so an error from any component during the teardown fails the test,
  // not just one from the section.
  for (const std::string& line : logLines()) EXPECT_FALSE(line.starts_with("error: ")) << line;
}

// Follows the same order as the loop tests: buildRide(), flipRamps(), then enterAt(), since `flip`
// is null until the ramps are built.
class FlipRampTest : public StuntFixture {
 protected:
  // Builds a pair of ramps, with the component on the first. Flip2 is a plain object, used to see
  // when the ramps are hidden and shown again.
  FlipStunt& flipRamps() {
    Scene::ConstructionScope building(scene());
    SceneObject& first = scene().createObject("Flip1");
    flip = &first.addComponent<FlipStunt>();
    flip->Flip1 = first;
    flip->Flip2 = scene().createObject("Flip2");
    flip->PlayerCam = rig->object();
    flip->CamPos1 = scene().createObject("CamPos1").node();
    flip->CamPos2 = scene().createObject("CamPos2").node();
    flip->StuntCam = scene().createObject("StuntCam");
    step();
    return *flip;
  }
  void enterAt(float speed) {
    launch(speed);
    step();
    flip->onTriggerEnter(bikeCollider());
  }
  // Uses at(0), so a bike built without brake lights throws here instead of reading past the end
  // of the list.
  SceneObject& brakeLight() { return bike().bikeLights.brakeLights.at(0)->object(); }
  FlipStunt* flip = nullptr;
};

TEST_F(FlipRampTest, AtSpeed30OrLessTheRampDoesNothing) {
  buildRide(ModeNumber::Race);
  flipRamps();
  // 30 is the limit itself and must be refused. The missing "Entered" line shows that the callback
  // gave up before it began the stunt, and the time scale confirms that no slow motion started.
  enterAt(30.0f);
  EXPECT_FALSE(flip->busy());
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(logged("Entered"));
}

TEST_F(FlipRampTest, TheFlipRunsInSlowMotionForItsGameTimeThenHandsTheCameraBack) {
  buildRide(ModeNumber::Race);
  flipRamps();
  enterAt(45.0f);
  ASSERT_TRUE(flip->busy());
  EXPECT_TRUE(logged("Entered"));
  EXPECT_TRUE(logged("Animator found"));
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
  Animator& bikeAnimator = *bike().getComponent<Animator>();
  EXPECT_TRUE(bikeAnimator.enabled());
  EXPECT_TRUE(bikeAnimator.getTrigger("Flip"));
  EXPECT_FALSE(flip->Flip2->activeSelf());
  EXPECT_FALSE(brakeLight().activeSelf());
  EXPECT_FALSE(rig->enabled());
  // With the rig disabled and the camera back under the rig's node, the camera no longer follows
  // the bike's body through the flip.
  EXPECT_EQ(cam->node().parent(), &rig->node());

  // runFor() counts unscaled seconds, so at a time scale of 0.5 these 3.2 s are 1.6 s for the
  // flip. It must still be running.
  runFor(3.2f);  // 1.6 s of game time
  EXPECT_EQ(engine().time().timeScale(), 0.5f);
  EXPECT_FALSE(rig->enabled());

  // Up to 0.2 s more of game time at half speed: the flip has to end between 1.6 and 1.8 s of game
  // time.
  runFor(0.4f);
  EXPECT_FALSE(bikeAnimator.enabled()) << "the clip's end event handed the bike back";
  // Shows that the clip's end event found a method to call; an event without one would leave this
  // text in the log.
  EXPECT_FALSE(logged("has no receiver"));
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(cam->node().parent(), &*bike().bikeSetting.MainBody);
  EXPECT_FALSE(body().isKinematic());
  EXPECT_FALSE(flip->Flip2->activeSelf()) << "the ramps stay away 4 s more";

  // Time runs at full speed again, so this is 4 s of game time too. The part of the previous 0.4 s
  // left over after the flip gives the wait its slack.
  runFor(4.0f);
  EXPECT_FALSE(flip->busy());
  EXPECT_TRUE(flip->Flip2->activeSelf());
  EXPECT_TRUE(brakeLight().activeSelf());
}

TEST_F(FlipRampTest, PuttingTheRampAwayMidFlipRestoresTimeAndCamera) {
  buildRide(ModeNumber::Race);
  flipRamps();
  enterAt(45.0f);
  // One second at half speed is 0.5 s of game time, well inside the flip.
  runFor(1.0f);
  flip->object().setActive(false);
  // The time scale belongs to the whole engine, so a ramp that went away without resetting it
  // would leave the rest of the ride in slow motion.
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(cam->node().parent(), &*bike().bikeSetting.MainBody);
  EXPECT_TRUE(flip->Flip2->activeSelf());
  EXPECT_TRUE(brakeLight().activeSelf());
}

}  // namespace
}  // namespace dg::testing
