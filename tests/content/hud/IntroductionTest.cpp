// The opening of a ride in the game's level scene: the first day's introduction of track 1,
// the skip button on a repeat viewing, the films themselves, and the modes without one.

#include <gtest/gtest.h>

#include <string>

#include "RidingScreenFixture.h"
#include "content/cutscene/CutSceneDirector.h"
#include "frontend/CutSceneCheck.h"
#include "frontend/CutSceneManager.h"
#include "frontend/SkipBtn.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {
namespace {

using testing::RidingScreenFixture;

class Introduction : public RidingScreenFixture {
 protected:
  bool going() { return PositionManager::Instance && PositionManager::Instance->GameGo_Bool; }
  // The introduction playing now, if any.
  SceneObject* playing() {
    for (CutSceneCheck* set : scene().findObjectsOfType<CutSceneCheck>()) return &set->object();
    return nullptr;
  }
  float levelTime() { return engine().time().timeSinceLevelLoad(); }
};

TEST_F(Introduction, TheFirstRideShowsTrackOnesFilmWithoutSkipAndThenCountsDown) {
  ASSERT_TRUE(load(2, 1, false));
  step(40);
  ASSERT_NE(playing(), nullptr);
  EXPECT_EQ(playing()->name(), "Trail Bike Track 01");
  EXPECT_EQ(engine().store().getInt(Constants::FirstDayKey, 0), 1) << "the first day has ended";
  EXPECT_FALSE(object("BikeMainCam").activeSelf()) << "the film's camera shows";
  ASSERT_TRUE(stepUntil([&] { return levelTime() > 4.0f; }));
  EXPECT_FALSE(object("SKIPButton").activeInHierarchy()) << "no skip on the first viewing";
  EXPECT_EQ(engine().store().getInt(Constants::Track1CutScenePlayedKey, 0), 1);
  ASSERT_TRUE(stepUntil([&] { return playing() == nullptr; }, 40.0f));
  // Ended 32.5 s after the first day began at 0.5 s; the count puts the set away after its
  // first wait.
  EXPECT_NEAR(levelTime(),
              0.5f + GamePlayLoadingGo::kFirstDayIntroduction +
                  GamePlayLoadingGo::Instance->DeactivationTime,
              0.1f);
  ASSERT_TRUE(stepUntil([&] { return going(); }, 10.0f));
  EXPECT_TRUE(object("BikeMainCam").activeSelf());
}

// The first ride on another track also opens with track 1's film, and the count puts that
// film away too: left showing, its camera would draw over the race and its stand-in bike
// would ride along in the physics world.
TEST_F(Introduction, TheFirstRideOnAnotherTrackPutsTrackOnesFilmAwayForTheRace) {
  ASSERT_TRUE(load(2, 2, false));  // level 2 lies on track 2
  step(40);
  ASSERT_NE(playing(), nullptr);
  EXPECT_EQ(playing()->name(), "Trail Bike Track 01");
  ASSERT_TRUE(stepUntil([&] { return going(); }, 45.0f));
  EXPECT_EQ(playing(), nullptr);
  EXPECT_FALSE(object("CutSceneRider").activeSelf());
  EXPECT_TRUE(object("BikeMainCam").activeSelf());
}

// The second ride of track 1: its film has a skip button 3 s in that can be pressed 5.5 s
// after it shows, and pressing it starts the countdown at once.
TEST_F(Introduction, ARepeatViewingOffersTheSkipButtonAndSkippingStartsTheCount) {
  ASSERT_TRUE(load(2, 1, true));
  ASSERT_TRUE(load(2, 1, false));
  const SceneObject& skip = object("SKIPButton");
  Button& button = *skip.getComponent<Button>();
  ASSERT_TRUE(stepUntil([&] { return skip.activeInHierarchy(); }, 5.0f));
  const float shownAt = levelTime();
  EXPECT_NEAR(shownAt, 0.25f + CutSceneManager::kSkipShownAfter, 0.1f);
  EXPECT_EQ(skip.getComponentInChildren<Text>()->text, "SKIP 05");
  EXPECT_FALSE(button.accepts());
  ASSERT_TRUE(stepUntil([&] { return button.accepts(); }, 7.0f));
  EXPECT_NEAR(levelTime() - shownAt, 5.5f, 0.15f) << "usable 5.5 s after it shows";
  EXPECT_EQ(skip.getComponentInChildren<Text>()->text, "SKIP");
  button.click();
  step();
  EXPECT_TRUE(object("BikeMainCam").activeSelf()) << "the riding camera is back";
  EXPECT_FALSE(skip.activeInHierarchy());
  ASSERT_TRUE(stepUntil([&] { return going(); }, 6.0f)) << "the count follows at once";
  EXPECT_EQ(playing(), nullptr);
}

// A repeat viewing's count starts with the film, 0.25 s in, before the set-up puts the bike
// out: no bike is missing then, and the log does not say one is.
TEST_F(Introduction, TheCountStartedWithTheFilmBeforeTheSetUpReportsNoMissingBike) {
  ASSERT_TRUE(load(2, 1, true));
  ASSERT_TRUE(load(2, 1, false));
  ASSERT_TRUE(stepUntil([&] { return levelTime() > 1.0f; }));
  ASSERT_NE(playing(), nullptr) << "the film plays";
  ASSERT_FALSE(logLines().empty());
  for (const std::string& line : logLines())
    EXPECT_EQ(line.find("Bike Instance Not Found"), line.npos) << line;
}

// The film cuts between its shots, each moving the camera; the stand-in rider waits where
// the real bike stands.
TEST_F(Introduction, TheFilmCutsBetweenMovingShotsWithTheRiderOnTheGrid) {
  ASSERT_TRUE(load(2, 1, false));
  step(40);
  ASSERT_NE(playing(), nullptr);
  const CutSceneDirector& director = *playing()->getComponent<CutSceneDirector>();
  EXPECT_GE(director.shots.size(), 5u);
  EXPECT_FLOAT_EQ(director.length(), CutSceneManager::kDefaultLength);
  int lastShot = -1, cuts = 0;
  Vec3 lastEye = director.camera->node().position();
  float travelled = 0.0f;
  while (playing()) {
    step();
    if (!playing()) break;
    const Vec3 eye = director.camera->node().position();
    if (director.currentShot() != lastShot) {
      ++cuts;
      lastShot = director.currentShot();
    } else {
      travelled += (eye - lastEye).magnitude();
    }
    lastEye = eye;
  }
  EXPECT_EQ(cuts, static_cast<int>(director.shots.size()));
  EXPECT_GT(travelled, 200.0f) << "the camera flies";
  const Node& standIn = object("CutSceneRider").node();
  EXPECT_FALSE(standIn.object().activeSelf()) << "gone with the film";
}

// A knockout opens with the start camera's flight at 0.25 s, before the set-up chooses the
// track: on a track other than the last ride's it must still find its own track's mark.
TEST_F(Introduction, AKnockoutOnAnotherTrackOpensWithTheStartCameraOnItsOwnTrack) {
  ASSERT_TRUE(load(3, 1, true));  // the first day, over track 1's film
  for (int level : {2, 3}) {      // knockout levels 2 and 3 ride tracks 2 and 3
    ASSERT_TRUE(load(3, level, false));
    ASSERT_TRUE(stepUntil([&] { return levelTime() > 0.4f; }));
    for (const std::string& line : logLines())
      EXPECT_EQ(line.find("error"), line.npos) << "level " << level << ": " << line;
    SceneObject& startCamera = object("GameStartAnimCam");
    EXPECT_TRUE(startCamera.activeSelf()) << "level " << level;
    const Environment_Class& track = GameManager::Instance->EnvironmentClass_OBJ.at(level - 1);
    ASSERT_NE(track.StartCameraAnim_transform.get(), nullptr) << "level " << level;
    EXPECT_EQ(startCamera.node().parent(), track.StartCameraAnim_transform.get())
        << "level " << level;
  }
}

TEST_F(Introduction, KnockoutRidesNeverShowAnIntroductionAndStuntRidesNeverCount) {
  ASSERT_TRUE(load(3, 1, true));  // the first day, over track 1's film
  ASSERT_TRUE(load(3, 1, false));
  bool filmed = false;
  ASSERT_TRUE(stepUntil([&] {
    filmed = filmed || playing();
    return going();
  }));
  EXPECT_FALSE(filmed);

  ASSERT_TRUE(load(4, 1, false));
  bool counted = false;
  ASSERT_TRUE(stepUntil([&] {
    for (Node* picture : object("123GO").node().children())
      counted = counted || picture->object().activeInHierarchy();
    return going() && levelTime() > 6.0f;
  }));
  EXPECT_FALSE(counted);
  EXPECT_EQ(playing(), nullptr);
}

}  // namespace
}  // namespace dg
