// The PVP race of the game's data, headless: the finish decides the winner on the player's
// place, pays the reward once, shows the two-racer result screen and moves the PVP level on;
// the race end takes back only a boost that was pressed; the buttons after the race. The scene
// holds only its level's track, in the level's weather.

#include <gtest/gtest.h>

#include "content/level/WeatherDust.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PositionManager.h"
#include "pvp/PvpRaceFixture.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

using PvpRace = testing::PvpRaceFixture;

TEST_F(PvpRace, GoReleasesBothRacersAndTheStandingsCountTwo) {
  startRace(1);
  EXPECT_EQ(Constants::Current_Mode, 5);
  EXPECT_EQ(standings().Max_Bikes, 2);
  EXPECT_TRUE(race().opponent().AIMovementScript_REF->enabled());
  EXPECT_TRUE(race().GamePlayUI->activeSelf());
  EXPECT_FALSE(race().LevelsObject[0].StartingCam->activeSelf()) << "the fly-over is over";
  const float speed = race().opponent().AIMovementScript_REF->Max_Bike_Speed;
  EXPECT_GE(speed, 17.0f);
  EXPECT_LE(speed, 24.0f);
  run(3.0f);
  EXPECT_TRUE(standings().BikePosManager_PlayerREFs->Current_Pos == 1 ||
              standings().BikePosManager_PlayerREFs->Current_Pos == 2);
}

TEST_F(PvpRace, TheFinishDecidesTheWinnerOnThePlayersPlace) {
  struct Case {
    int place;
    bool won;
    const char* playerRank;
    const char* opponentRank;
  } cases[] = {{1, true, "WINNER", "LOSER"}, {2, false, "LOSER", "WINNER"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    TearDown();
    SetUp();
    Constants::OpponentIndex = 2;
    Constants::OpponentFlagIndex = 5;
    startRace(4);
    const int cashBefore = profile().GetPlayerCash_Func();
    run(2.0f);
    finishIn(c.place);
    finishIn(c.place);  // the volume entered again while the race winds up
    EXPECT_TRUE(race().raceFinished());
    EXPECT_EQ(race().IsLevelComplete, c.won);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.5f);
    EXPECT_EQ(profile().GetPlayerCash_Func() - cashBefore, c.won ? race().CashReward : 0)
        << "the reward is paid once, for a win";
    EXPECT_EQ(race().PlayerRank->text, c.playerRank);
    EXPECT_EQ(race().OpponentRank->text, c.opponentRank);
    EXPECT_EQ(race().PlayerTrophy->activeSelf(), c.won);
    EXPECT_EQ(race().OpponentTrophy->activeSelf(), !c.won);
    EXPECT_EQ(race().PlayerBG->sprite, c.won ? race().WinnerSprite : race().LoserSprite);
    EXPECT_EQ(race().OpponentName->text, "Forger");
    EXPECT_EQ(race().OpponentFlag->sprite, race().Flags[5]) << "the lobby's flag";
    EXPECT_EQ(race().PlayerName->text, "Bunny");
    EXPECT_EQ(*race().playerFinalPlace(), c.place);
    // The level index moves on at once, won or lost, and is stored as the next race's.
    EXPECT_EQ(Constants::CurrentMultiplayerLevel, 4);
    EXPECT_EQ(profile().GetCurrentPVPLevel(), 4);

    HeadlessDriver driver(engine(), 1.0f / 50.0f);
    ASSERT_TRUE(driver.runUntil([&] { return race().ContinueButton->activeSelf(); }, 20.0f));
    EXPECT_TRUE(race().FinalScreen->activeSelf());
    EXPECT_FALSE(race().opponent().AI_Bike->activeSelf()) << "the bikes are put away";
    race().ContinueButton->getComponent<Button>()->click();
    EXPECT_FALSE(race().FinalScreen->activeSelf());
    EXPECT_EQ(race().LevelCompletePanel->activeSelf(), c.won);
    EXPECT_EQ(race().LevelFailPanel->activeSelf(), !c.won);
  }
}

TEST_F(PvpRace, TheWonPanelShowsTheRaceTimeInMinutesAndSeconds) {
  EXPECT_EQ(AIMultiplayerHandler::RaceTimeText(65.9f), "01:05");
  EXPECT_EQ(AIMultiplayerHandler::RaceTimeText(0.4f), "00:00");
  EXPECT_EQ(AIMultiplayerHandler::RaceTimeText(600.0f), "10:00");
}

// Ten levels, all of them ridden: after the tenth (index 9) the next race is the first.
TEST_F(PvpRace, TheLastLevelLeadsBackToTheFirst) {
  startRace(10);
  finishIn(2);
  EXPECT_EQ(Constants::CurrentMultiplayerLevel, 0);
  EXPECT_EQ(profile().GetCurrentPVPLevel(), 0);
}

TEST_F(PvpRace, TheRaceEndTakesBackOnlyAPressedBoost) {
  for (bool boosted : {false, true}) {
    SCOPED_TRACE(boosted);
    TearDown();
    SetUp();
    startRace(1);
    const float power = bike().bikeSetting.bikePower;
    const float limit = bike().bikeSetting.LimitForwardSpeed;
    if (boosted) {
      bike().Boost();
      EXPECT_GT(bike().bikeSetting.bikePower, power);
    }
    finishIn(1);
    EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power) << "the next ride's bike is intact";
    EXPECT_FLOAT_EQ(bike().bikeSetting.LimitForwardSpeed, limit);
  }
}

// The pause button, or P: the game stops under the pause panel; resume, or P again, goes on.
TEST_F(PvpRace, PauseStopsTheGameAndResumeGoesOn) {
  startRace(2);
  const auto pressP = [&] {
    engine().input().setKey(Key::P, true);
    run(0.02f);
    engine().input().setKey(Key::P, false);
    run(0.02f);
  };
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    byKey ? pressP() : race().BtnPause();
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.0f);
    EXPECT_TRUE(race().PausePanel->activeSelf());
    EXPECT_FALSE(race().GamePlayUI->activeSelf());
    byKey ? pressP() : race().BtnResume();
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    EXPECT_FALSE(race().PausePanel->activeSelf());
  }
  finishIn(2);
  pressP();
  EXPECT_FALSE(race().PausePanel->activeSelf()) << "no pause once the race is decided";
}

// No interstitial from the set-up, through the fly-over and the count, to the finish.
TEST_F(PvpRace, TheRideIsInProgressFromItsSetUpToTheFinish) {
  ASSERT_TRUE(ride_->load(5, 1));
  run(0.1f);
  EXPECT_TRUE(race().rideInProgress()) << "during the fly-over";
  ASSERT_TRUE(ride_->runToGo());
  EXPECT_TRUE(race().rideInProgress());
  finishIn(1);
  EXPECT_FALSE(race().rideInProgress());
}

// Retry, next and home all end a trial bike and restore the normal speed.
TEST_F(PvpRace, TheButtonsAfterTheRaceLeaveForTheLobbyOrTheMenu) {
  struct Case {
    void (AIMultiplayerHandler::*button)();
    std::string_view scene;
  } cases[] = {{&AIMultiplayerHandler::BtnRetry, Constants::PVPModeLoadingScene},
               {&AIMultiplayerHandler::BtnNextLevel, Constants::PVPModeLoadingScene},
               {&AIMultiplayerHandler::BtnHome, Constants::MainMenuScene}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene));
    TearDown();
    SetUp();
    startRace(3);
    finishIn(2);
    Constants::BikeSelectedViaVideo = true;
    Constants::Current_Bike = 3;
    (race().*c.button)();
    EXPECT_EQ(Constants::SceneToLoad, c.scene);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    if (c.button != &AIMultiplayerHandler::BtnNextLevel) {
      EXPECT_FALSE(Constants::BikeSelectedViaVideo);
      EXPECT_EQ(Constants::Current_Bike, profile().GetCurrentBike_Func());
    }
  }
}

// Level 4 races track 1 in the desert: no other track is built, the levels on track 1 share
// its scenery, the sky is a desert sky and the wheels throw sand.
TEST_F(PvpRace, TheSceneHoldsOnlyItsLevelsTrackInItsWeather) {
  startRace(4);
  const std::vector<PVPMode>& levels = race().LevelsObject;
  ASSERT_EQ(levels.size(), 10u);
  const Ref<SceneObject>& track = levels[3].PVPLevels;
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->activeSelf());
  EXPECT_EQ(track->name().rfind("Track1_", 0), 0u) << track->name();
  EXPECT_EQ(levels[0].PVPLevels, track) << "level 1 is on track 1 too";
  EXPECT_FALSE(levels[1].PVPLevels) << "level 2 is on track 2, not in this scene";
  for (const SceneObject* root : engine().scenes().activeScene().rootObjects()) {
    EXPECT_NE(root->name().rfind("Track2_", 0), 0u) << "no other track in the scene";
    EXPECT_NE(root->name().rfind("Track3_", 0), 0u) << "no other track in the scene";
  }
  const MaterialPtr& sky = engine().scenes().activeScene().system<RenderSettings>().skybox;
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->name.rfind("SkyDesert", 0), 0u) << sky->name;
  const Color sand = WeatherDust::dustOf(Weather::Desert, Color::white());
  bool ground = false;
  for (const BikeControl::HitGround& surface : bike().bikeSetting.hitGround) {
    if (surface.tag != Constants::GroundTag) continue;
    ground = true;
    EXPECT_EQ(surface.brakeColor, sand);
  }
  EXPECT_TRUE(ground) << "the bike has a ground surface";
}

}  // namespace
}  // namespace dg
