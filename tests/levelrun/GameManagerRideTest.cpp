/*
 * Plays rides through GameManager in the small level scene and checks what each stage leaves
 * behind, from the countdown and hurdle hits to the finish, a stop and a fresh set-up. Tests that
 * use openLevel start 0.6 s in, with the ride set up but still counting down, and a further
 * runFor(5.0f) carries them past GO. State is read from the manager's public references, from the
 * PositionManager singleton and from the engine's time scale. The clock that runFor advances is
 * real time, so it keeps its length when a test slows the game down.
 */
#include <gtest/gtest.h>

#include "LevelRunFixture.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/HealthPointDisabler.h"
#include "levelrun/StartFinishScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/Rigidbody.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {
namespace {

using testing::testLevel;

// Shortcuts to state that several tests read; they need the manager that the scene build returned.
class GameManagerRide : public testing::LevelRunFixture {
 protected:
  // The icons sit under the panel's first child, and the life number is the child index. Valid
  // values here are 0 to 2; the knock-out value -1 has no icon.
  SceneObject& lifeIcon(int life) {
    return manager->HurdleHealthPanel->node().child(0).child(life).object();
  }
  // Counts the active pictures instead of looking for one, so a test can tell exactly one picture
  // from several left on together.
  int shownCrashPictures() {
    int shown = 0;
    for (Node* p : manager->CrashImageParent->children()) shown += p->object().activeSelf() ? 1 : 0;
    return shown;
  }
  float timeScale() { return engine().time().timeScale(); }
};

TEST_F(GameManagerRide, GoReleasesTheBikesAndStartsRidersAndStandings) {
  // Level 1 on track 1 with three computer riders, the player in slot 4 and two laps. The
  // expectations after GO follow from these numbers.
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 3, 4, 2.0f)});
  EXPECT_FALSE(PositionManager::Instance->GameGo_Bool);
  EXPECT_FALSE(gm.Ai_Bikes_OBJ[0].AIMovementScript_REF->enabled());
  runFor(5.0f);
  EXPECT_TRUE(PositionManager::Instance->GameGo_Bool);
  // Three computer riders plus the player make 4.
  EXPECT_EQ(PositionManager::Instance->Max_Bikes, 4);
  EXPECT_FLOAT_EQ(PositionManager::Instance->Max_laps, 2.0f);
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(gm.Ai_Bikes_OBJ[static_cast<size_t>(k)].AIMovementScript_REF->enabled());
  // The scene holds nine computer riders and the level asks for three, so index 3 is the first one
  // left out.
  EXPECT_FALSE(gm.Ai_Bikes_OBJ[3].AI_Bike->activeSelf());
  // The player's body is kinematic while the count runs; clearing that flag is what hands the bike
  // to the physics.
  EXPECT_FALSE(gm.Player_Bikes_OBJ[0].RigidbodyPlayer_REF->isKinematic());
}

// Lives are icons 2, 1, 0; the fourth hit (life -1) knocks the rider out and ends the ride.
TEST_F(GameManagerRide, FourHurdleHitsUseUpThreeLivesAndThenKnockOut) {
  GameManager& gm = openLevel(3, 1, {testLevel(1, 1, 2, 3, 1.0f, "Green", 1)});
  runFor(5.0f);
  // The test passes the life number itself, counting down from 2, so each hit must mark the icon
  // with that same index and no other step is needed between hits.
  for (int life : {2, 1, 0}) {
    gm.HurdleHit(life);
    EXPECT_TRUE(lifeIcon(life).getComponent<Animator>()->getBool("LifeOut")) << life;
    EXPECT_TRUE(lifeIcon(life).getComponent<HealthPointDisabler>()->Destroyed) << life;
    EXPECT_EQ(shownCrashPictures(), 1);
    EXPECT_FALSE(gm.GamePlayUI_Controller_Ref->knockedOut());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Two seconds at time scale 1, with no call from the test to hide the picture.
    runFor(2.0f);
    EXPECT_EQ(shownCrashPictures(), 0) << "the crash picture fades out by itself";
  }
  // No icon belongs to -1. This hit opens the game-over panel and freezes the game, and it shows
  // no crash picture that would stay up while time stands still.
  gm.HurdleHit(-1);
  EXPECT_TRUE(gm.GamePlayUI_Controller_Ref->knockedOut());
  EXPECT_TRUE(scene().find("GameOver_Panel")->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(shownCrashPictures(), 0);
}

// A ride set up again in the same scene starts at full speed, however the last one ended.
TEST_F(GameManagerRide, EveryRideSetUpStartsAtTimeScaleOne) {
  GameManager& gm = openLevel(3, 1, {testLevel(1, 1, 2, 3, 1.0f, "Green", 1)});
  runFor(5.0f);
  gm.HurdleHit(-1);
  ASSERT_FLOAT_EQ(timeScale(), 0.0f) << "knocked out: frozen";
  // The frozen scale of 0 is still in force here. No frame runs between these calls and the check,
  // so the scale must be restored within the calls themselves.
  gm.StopGame();
  gm.SetupGame_Func();
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(GameManagerRide, AUsedUpLifeStaysUsedUpWhenThePanelIsShownAgainUntilTheNextRide) {
  GameManager& gm = openLevel(3, 1, {testLevel(1, 1, 2, 3, 1.0f, "Green", 1)});
  // The hit comes before GO; the set-up alone is enough for the icons to react.
  gm.HurdleHit(2);
  // Hiding and showing the panel must not bring the icon's animator back to a full life. The state
  // is checked with no frame in between, so it has to be right as soon as the panel is active.
  gm.HurdleHealthPanel->setActive(false);
  gm.HurdleHealthPanel->setActive(true);
  EXPECT_EQ(lifeIcon(2).getComponent<Animator>()->currentState(), Constants::HealthPointComsumed);
  gm.ResetGame();
  for (int life = 0; life < 3; ++life)
    EXPECT_FALSE(lifeIcon(life).getComponent<Animator>()->getBool("LifeOut"));
}

TEST_F(GameManagerRide, TheFinishPutsTheRidersAwayAndThenThePlayersBikeInRealTime) {
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 3, 4, 1.0f)});
  runFor(5.0f);
  // Raises the finish directly, so no bike has to ride the lap.
  StartFinishScript::GameComplete_Event.invoke();
  // At a scale of 0.2 the real and game clocks drift apart. The riders go between 3.0 and 3.6 real
  // seconds, when only 0.6 to 0.72 s of game time have passed, so a delay counted in game time
  // would be noticed.
  engine().time().setTimeScale(0.2f);
  EXPECT_TRUE(gm.Player_Bikes_OBJ[0].GameEndAnim->object().activeSelf());
  runFor(3.0f);  // 0.6 s of game time
  EXPECT_TRUE(gm.Ai_Bikes_OBJ[0].AI_Bike->activeSelf());
  runFor(0.6f);
  for (int k = 0; k < 3; ++k) {
    const AIBIKES_CLASS& ai = gm.Ai_Bikes_OBJ[static_cast<size_t>(k)];
    EXPECT_FALSE(ai.AI_Bike->activeSelf());
    // A rider put away also loses its route, so the next set-up has to hand out waypoints again.
    EXPECT_TRUE(ai.AIMovementScript_REF->Waypoints.empty());
    EXPECT_FALSE(ai.AIMovementScript_REF->enabled());
  }
  // The player's bike is held still at this point but stays visible; it goes within the next half
  // second.
  EXPECT_TRUE(gm.Player_Bikes_OBJ[0].Player_Bike->activeSelf());
  EXPECT_TRUE(gm.Player_Bikes_OBJ[0].RigidbodyPlayer_REF->isKinematic());
  runFor(0.5f);
  EXPECT_FALSE(gm.Player_Bikes_OBJ[0].Player_Bike->activeSelf());
  EXPECT_FALSE(PositionManager::Instance->GameGo_Bool) << "the standings froze at the finish";
}

// The ad network holds interstitials back for the whole ride: from the set-up through the
// real-time countdown (which would run on under one and hide GO) to the finish or a stop.
TEST_F(GameManagerRide, TheRideIsOnFromItsSetUpThroughTheCountdownToItsEnd) {
  Constants::Current_Mode = ModeNumber::Race;
  // Built by hand because openLevel would already have run past the set-up, and the first check
  // needs the moment before it.
  manager = testing::buildLevelTestScene(scene(), {testLevel(1, 1, 3, 4, 1.0f)}).manager;
  step();
  EXPECT_FALSE(manager->rideInProgress()) << "not set up yet";
  runFor(0.6f);
  ASSERT_FALSE(PositionManager::Instance->GameGo_Bool);
  EXPECT_TRUE(manager->rideInProgress()) << "set up, counting down";
  runFor(5.0f);
  ASSERT_TRUE(PositionManager::Instance->GameGo_Bool);
  EXPECT_TRUE(manager->rideInProgress());
  StartFinishScript::GameComplete_Event.invoke();
  EXPECT_FALSE(manager->rideInProgress()) << "finished";

  // No frame runs from here to the end, so each answer comes from the StopGame or SetupGame_Func
  // call just before it and not from a later update.
  manager->StopGame();
  manager->SetupGame_Func();
  EXPECT_TRUE(manager->rideInProgress()) << "a replay's set-up, as restart does";
  manager->StopGame();
  EXPECT_FALSE(manager->rideInProgress()) << "stopped before GO";
}

TEST_F(GameManagerRide, StopGameHidesTheRideAndGivesBackTheMenuCamera) {
  // Track 2 is index 1 in EnvironmentClass_OBJ, as the list starts at track 1.
  GameManager& gm = openLevel(2, 1, {testLevel(1, 2, 3, 4, 1.0f)});
  runFor(5.0f);
  gm.StopGame();
  EXPECT_FALSE(gm.EnvironmentClass_OBJ[1].EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(gm.Player_Bikes_OBJ[0].Player_Bike->activeSelf());
  EXPECT_FALSE(gm.Ai_Bikes_OBJ[0].AI_Bike->activeSelf());
  EXPECT_FALSE(PositionManager::Instance->GameGo_Bool);
  EXPECT_TRUE(gm.MainMenuCam->activeSelf());
  EXPECT_FALSE(gm.GameStartAnimCam->activeSelf());
  // After a stop the start camera hangs directly under the manager's node, not under a track that
  // has just been switched off.
  EXPECT_EQ(gm.GameStartAnimCam->node().parent(), &gm.node());
}

TEST_F(GameManagerRide, TheBackKeyShowsTheQuitPanelAndChangesNothingElse) {
  GameManager& gm = openLevel(2, 1, {testLevel(1, 1, 3, 4, 1.0f)});
  runFor(5.0f);
  // The key is only set here; the step gives the manager a frame in which to read it.
  engine().input().setKey(Key::Escape, true);
  step();
  EXPECT_TRUE(gm.ExitPanel->activeSelf());
  // The quit panel does not pause: the scale stays at 1 and the ride goes on behind it.
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(PositionManager::Instance->GameGo_Bool);
}

}  // namespace
}  // namespace dg
