/*
 * Tests behaviour that needs the whole level scene: camera and steering at the start, ground
 * effects, respawns, hurdle hits and warnings, restarting and the helmet. Each test starts a mode
 * and level through the fixture, with the autopilot where the bike must travel, and then steps
 * frames and reads the game's singletons. A frame is 0.02 s, so the frame counts stand for fixed
 * times. A restart loads a new scene, after which pointers taken from the old one must not be
 * followed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelRideFixture.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/HurdelAnimTrigger.h"
#include "levelrun/StartFinishScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "pvp/PositionManager.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg::testing {
namespace {

class LevelRideTest : public LevelRideFixture {
 protected:
  // Read afresh on each call, because a restart replaces the bike.
  BikeControl& bike() { return *BikeControl::Instance; }
  Node& bikeNode() { return bike().node(); }
};

TEST_F(LevelRideTest, ARaceStartsInTheLongChaseViewWithTheRaceSteeringAndProbesOff) {
  ASSERT_TRUE(startRide(2, 1, false));
  const camSwitcher& rig = *camSwitcher::instance;
  EXPECT_EQ(rig.currentCameraIndex, 3);
  EXPECT_EQ(rig.MaxDist, 3.0f);
  EXPECT_EQ(&*rig.cameraTarget, &bikeNode());
  EXPECT_EQ(bike().bikeSetting.maxSteerAngle, 20.0f);
  for (const Ref<SceneObject>& probe : GameManager::Instance->BikeRaycast) {
    EXPECT_FALSE(probe->activeSelf());
  }
}

// Level 1 raises the first ground effect behind a bike faster than 12 and leaves the others.
TEST_F(LevelRideTest, TheLevelsGroundEffectFollowsTheBikeAtSpeed) {
  ASSERT_TRUE(startRide(2, 1, true));
  // The autopilot gets 8 s to pass the speed of 12; the assertion below makes sure it did before
  // the effects are judged.
  stepFrames(400);
  ASSERT_GT(bike().speed, 12.0f);
  // Entry 2 is the first ground effect; 3 and 4 are the ones this level leaves off.
  const Ref<SceneObject>& dust = bike().Particle[2];
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_TRUE(dust->getComponent<ParticleEffect>()->isEmitting());
  EXPECT_FALSE(bike().Particle[3]->activeSelf());
  EXPECT_FALSE(bike().Particle[4]->activeSelf());
}

struct ResetCase {
  int mode;
  bool backOnRoute;
};

class RespawnPlaceTest : public LevelRideTest, public ::testing::WithParamInterface<ResetCase> {};

// Knockout and stunt respawns put the bike back 4 m above and 2 m on from the last route point
// passed; a race respawn leaves it where it fell.
TEST_P(RespawnPlaceTest, AKnockedDownBikeRespawnsOnTheRouteOnlyInKnockoutAndStuntRides) {
  ASSERT_TRUE(startRide(GetParam().mode, 1, true));
  const BikePosManager& route = *bike().object().getComponent<BikePosManager>();
  // Two route points give a known one behind the bike. The cap of 3000 frames is 60 s of riding.
  for (int i = 0; i < 3000 && route.CurrentWayPointIndex < 2; ++i) stepFrames(1);
  ASSERT_GE(route.CurrentWayPointIndex, 2);
  // The index names the next point to reach, so the last one passed is one lower: at index 2 it is
  // Waypoints[1]. The position is copied before the crash, so later progress cannot change it.
  const Vec3 passed =
      route.Waypoints[static_cast<size_t>(route.CurrentWayPointIndex - 1)]->position();
  BikeAnimation::Instance->KnockOutModeCrash();
  ASSERT_TRUE(bike().crash);
  // Three seconds for the bike to come to lie still; its place is then noted, and the respawn gets
  // up to two more seconds.
  stepFrames(150);
  const Vec3 fell = bikeNode().position();
  for (int i = 0; i < 100 && bike().crash; ++i) stepFrames(1);
  ASSERT_FALSE(bike().crash);
  stepFrames(1);
  const Vec3 now = bikeNode().position();
  if (GetParam().backOnRoute) {
    // Ground distance and height are checked apart, so y is zeroed here. The 2 m run along world
    // z: a point at z 50 expects the bike at 52.
    EXPECT_NEAR(distance(Vec3{now.x, 0, now.z}, Vec3{passed.x, 0, passed.z + 2.0f}), 0.0f, 0.5f);
    EXPECT_NEAR(now.y, passed.y + 4.0f, 0.5f);
  } else {
    EXPECT_NEAR(distance(now, fell), 0.0f, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RespawnPlaceTest,
                         ::testing::Values(ResetCase{2, false}, ResetCase{3, true},
                                           ResetCase{4, true}),
                         [](const auto& info) {
                           return std::string(info.param.mode == 2   ? "Race"
                                              : info.param.mode == 3 ? "Knockout"
                                                                     : "Stunt");
                         });

}  // namespace
}  // namespace dg::testing

namespace dg::testing {
namespace {

// Four hurdle hits, each more than 5 s after the last, use up the three lives and knock the
// rider out of the ride.
TEST_F(LevelRideTest, TheFourthCountedHurdleHitEndsAKnockoutRide) {
  ASSERT_TRUE(startRide(3, 1, false));
  SceneObject* hurdle = engine().scenes().activeScene().findWithTag(Constants::HurdleTag);
  ASSERT_NE(hurdle, nullptr) << "knockout level 1 has an active hurdle layout";
  Collider& volume = *hurdle->getComponentInChildren<Collider>();
  // Health starts at 2, so the three hits leave 1, 0 and -1, and the ride goes on until the fourth
  // takes it to -2.
  for (int hit = 0; hit < 3; ++hit) {
    bike().onTriggerEnter(volume);
    EXPECT_EQ(bike().hurdlehealth, 1 - hit);
    stepFrames(1);
    bike().onTriggerEnter(volume);  // within the guard: not counted
    EXPECT_EQ(bike().hurdlehealth, 1 - hit);
    // With the single frame above this makes 261 frames, or 5.22 s, just past the 5 s guard, so
    // the next hit counts.
    stepFrames(260);
  }
  EXPECT_FALSE(GamePlayUI_Controller::instance->knockedOut());
  bike().onTriggerEnter(volume);
  EXPECT_EQ(bike().hurdlehealth, -2);
  // Runs the ride on to its end, which must be reported as a knockout and not as a finish or a
  // timeout.
  EXPECT_EQ(ride().run().ended, RideEnd::KnockedOut);
}

// Riding into the volume some way before a hurdle sets that hurdle's bars rocking, while the
// hurdles further on stand still.
TEST_F(LevelRideTest, ABarrierStartsRockingAsThePlayerRidesUpToIt) {
  ASSERT_TRUE(startRide(3, 1, true));
  const std::vector<HurdelAnimTrigger*> warnings =
      engine().scenes().activeScene().findObjectsOfType<HurdelAnimTrigger>();
  ASSERT_GT(warnings.size(), 1u) << "every hurdle of the ride has its warning";
  // The bars must stand still at first, or the wait below would end at once without the bike
  // having set anything off.
  for (const HurdelAnimTrigger* w : warnings) ASSERT_FALSE(w->Anim->enabled());

  auto rocking = [&] {
    return std::count_if(warnings.begin(), warnings.end(),
                         [](const HurdelAnimTrigger* w) { return w->Anim->enabled(); });
  };
  int frames = 0;
  while (rocking() == 0 && frames < 3000) {
    // One frame at a time, so the loop stops on the frame the first bars start and before the bike
    // can reach a second warning.
    stepFrames(1);
    ++frames;
  }
  ASSERT_EQ(rocking(), 1) << "the first warning is ridden through, and only it";
  // The assertion above found exactly one rocking, so find_if cannot return the end here.
  const HurdelAnimTrigger& first =
      **std::find_if(warnings.begin(), warnings.end(),
                     [](const HurdelAnimTrigger* w) { return w->Anim->enabled(); });
  EXPECT_LT(distance(first.node().position(), bikeNode().position()), 10.0f)
      << "set off as the bike rode in";
  const Node& bars = first.Anim->node();
  const Vec3 before = bars.localEulerAngles();
  stepFrames(10);
  EXPECT_NE(bars.localEulerAngles(), before) << "the bars move";
}

// A ride that ended frozen (knocked out) or in slow motion (a stunt finish, whose podium never
// sets the time scale back) is ridden again with key R at full speed.
struct RideAgainCase {
  const char* name;
  int mode;
  float endScale;  // the time scale the ride ended at
};
// gtest finds this by its name and prints the case as its label.
void PrintTo(const RideAgainCase& c, std::ostream* out) {
  *out << c.name;
}

class RideAgainTest : public LevelRideTest, public ::testing::WithParamInterface<RideAgainCase> {
 protected:
  // Brings about the ending without riding the course: a knockout through a health of -1, a stunt
  // finish by sending the bike's own collider through the gate.
  void endRide() {
    GameManager& run = *GameManager::Instance;
    if (GetParam().mode == ModeNumber::KnockOut) {
      run.HurdleHit(-1);
      return;
    }
    const PlayerBikes_Class& record =
        run.Player_Bikes_OBJ[static_cast<size_t>(Constants::Current_Bike)];
    // The bike has not ridden the route, so its permission to finish is given by hand.
    record.BikePosManagerScript_PlayerREF->CanComplete = true;
    StartFinishScript& gate = *run.finishTarget()->object().getComponent<StartFinishScript>();
    gate.onTriggerEnter(*record.Player_Bike->getComponent<BoxCollider>());
  }
};

TEST_P(RideAgainTest, RidingAgainRunsAtFullSpeed) {
  ASSERT_TRUE(startRide(GetParam().mode, 1, false));
  endRide();
  stepFrames(200);
  // Proves the ride really ended frozen (0) or slowed (0.2); otherwise the restart would have
  // nothing to put right.
  ASSERT_FLOAT_EQ(engine().time().timeScale(), GetParam().endScale);
  Input& keys = engine().input();
  keys.setKey(Key::R, true);
  stepFrames(1);
  keys.setKey(Key::R, false);
  stepFrames(100);
  // At full speed 100 frames make 2 s of level time. A scale left at 0.2 would give 0.4 s and a
  // frozen one 0.
  EXPECT_NEAR(engine().time().timeSinceLevelLoad(), 100 * 0.02f, 0.05f)
      << "100 frames of level time in the ride again";
}

INSTANTIATE_TEST_SUITE_P(Ends, RideAgainTest,
                         ::testing::Values(RideAgainCase{"KnockedOut", 3, 0.0f},
                                           RideAgainCase{"StuntFinish", 4, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Key R loads the level again; key G rights the bike (once per 2 s).
TEST_F(LevelRideTest, KeysRestartTheLevelAndRightTheBike) {
  ASSERT_TRUE(startRide(2, 1, false));
  Input& keys = engine().input();
  keys.setKey(Key::G, true);
  stepFrames(1);
  keys.setKey(Key::G, false);
  // One frame after the press the 2 s wait has barely begun to run down, so it still reads above
  // 1.9.
  EXPECT_GT(BikeCamera::instance->restTime, 1.9f);
  // Kept for its address alone: the object goes with its scene, so it is compared below and not
  // followed.
  const GameManager* before = GameManager::Instance.get();
  keys.setKey(Key::R, true);
  stepFrames(2);
  keys.setKey(Key::R, false);
  stepFrames(2);
  EXPECT_NE(GameManager::Instance.get(), before) << "a new level scene";
  EXPECT_EQ(engine().scenes().activeSceneName(), Constants::sceneName(Constants::GamePlayScene));
}

}  // namespace
}  // namespace dg::testing

namespace dg::testing {
namespace {

// The rider put back on the bike after a fall wears the chosen helmet straight again.
TEST_F(LevelRideTest, ARespawnSetsTheChosenHelmetStraight) {
  ASSERT_TRUE(startRide(2, 1, false));
  const PlayerBikes_Class& record =
      GameManager::Instance->Player_Bikes_OBJ[static_cast<size_t>(Constants::Current_Bike)];
  Node& holder = *record.MaleRiderHelmet_Parent;
  const int helmet = PlayerPrefsManager_Script::_Instance->GetCurrentHelmet_Func(0);
  // Holder and helmet are both put askew first, so the respawn has something to correct on each of
  // them.
  holder.setLocalEulerAngles({10.0f, 20.0f, 30.0f});
  holder.setLocalPosition({0.1f, 0.2f, 0.3f});
  holder.child(helmet).setLocalEulerAngles({0.0f, 45.0f, 0.0f});
  BikeAnimation::Instance->KnockOutModeCrash();
  // 210 frames are 4.2 s, long enough for the fall and the respawn after it.
  stepFrames(210);
  ASSERT_FALSE(bike().crash);
  EXPECT_NEAR(angle(holder.localRotation() * Vec3::forward(), Vec3::forward()), 0.0f, 0.01f);
  EXPECT_NEAR(holder.localPosition().magnitude(), 0.0f, 1e-4f);
  const Quat worn = holder.child(helmet).localRotation();
  const Quat straight = Quat::euler(-90.0f, 0.0f, 0.0f);
  // At a pitch of -90 the same rotation has many Euler forms, so directions are compared instead
  // of angles. Forward and up together fix the whole rotation.
  EXPECT_NEAR(angle(worn * Vec3::forward(), straight * Vec3::forward()), 0.0f, 0.01f);
  EXPECT_NEAR(angle(worn * Vec3::up(), straight * Vec3::up()), 0.0f, 0.01f);
}

}  // namespace
}  // namespace dg::testing
