// The mode selection screen: locks and announcements as the screen opens, where each choice
// leads, and the free-ride unlock by video.

#include <gtest/gtest.h>

#include "frontend/MenuScreensFixture.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

class ModeSelection : public testing::MenuScreensFixture {
 protected:
  // Each test starts with newly built screens that are still hidden, so it can prepare the stored
  // state before openModes() makes the screen read it.
  void SetUp() override { build(); }
  // Needs the profile that build() starts, since the static instance is dereferenced without a
  // check.
  PlayerPrefsManager_Script& profile() { return *PlayerPrefsManager_Script::_Instance; }
  KeyValueStore& prefs() { return engine().store(); }
  std::string active() { return engine().scenes().activeSceneName(); }
};

TEST_F(ModeSelection, AFreshProfileShowsOnlyRaceAndPvpOpen) {
  openModes();
  EXPECT_TRUE(shown(mode(0).ButtonLocked)) << "free ride";
  EXPECT_FALSE(shown(mode(1).ButtonLocked)) << "race";
  EXPECT_TRUE(shown(mode(2).ButtonLocked)) << "knockout";
  EXPECT_TRUE(shown(mode(3).ButtonLocked)) << "stunt";
  EXPECT_FALSE(shown(mode(4).ButtonLocked)) << "PVP has no lock";
  EXPECT_TRUE(mode(1).ModeBtn->interactable);
  EXPECT_FALSE(mode(2).ModeBtn->interactable) << "a locked mode takes no press";
  // Free ride is read through FreeModeBtn because the entry at position 0 has no ModeBtn.
  EXPECT_FALSE(modes().FreeModeBtn->interactable) << "until the free-ride timer has run out";
  prefs().setInt(Constants::TimeEndKey, 1);
  // The stored timer value takes effect at an opening, so the screen is opened again before the
  // button is checked.
  openModes();
  EXPECT_TRUE(modes().FreeModeBtn->interactable);
}

TEST_F(ModeSelection, RaceLevelSixUnlocksKnockOutOnceAndTheHintGoesAtTheNextOpening) {
  // Stored before the opening, because it is the opening that turns race progress into the
  // knockout unlock and its first level.
  profile().SetLevelsUnlocked_Func(6, ModeNumber::Race);
  openModes();
  EXPECT_EQ(profile().GetModeUnlocked_Func(ModeNumber::KnockOut), 1);
  EXPECT_EQ(profile().GetLevelsUnlocked_Func(ModeNumber::KnockOut), 1);
  EXPECT_TRUE(shown(modes().modeunlocktext)) << "the first opening keeps the hint";
  EXPECT_FALSE(shown(mode(2).ButtonLocked));
  // The first opening unlocks the mode but leaves the hint up; this second one finds the mode
  // already unlocked and hides it.
  openModes();
  EXPECT_FALSE(shown(modes().modeunlocktext));
}

TEST_F(ModeSelection, EachUnlockIsAnnouncedOnceAndOnlyAtItsOwnProgressionStage) {
  struct Case {
    int stage;
    bool stuntBurst, knockOutBurst;
  };
  // The cases share one profile. Stage 2 runs first and must announce nothing, then stage 1 bursts
  // for stunt and stage 3 for knockout, so an announcement already made for one mode must not
  // silence the other.
  for (const Case& c : {Case{2, false, false}, Case{1, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(c.stage);
    prefs().setInt(Constants::ProgressionRewardUnlockKey, c.stage);
    openModes();
    EXPECT_EQ(modes().CollectionSound->isPlaying(), c.stuntBurst || c.knockOutBurst);
    // The bursts are checked a quarter of a second after opening, then again at 2.75 seconds in
    // total, by which time both must be hidden.
    runFor(0.25f);
    EXPECT_EQ(shown(modes().StuntModeUnlockParticle), c.stuntBurst);
    EXPECT_EQ(shown(modes().KnockOutModeUnlockPaticle), c.knockOutBurst);
    runFor(2.5f);
    EXPECT_FALSE(shown(modes().StuntModeUnlockParticle));
    EXPECT_FALSE(shown(modes().KnockOutModeUnlockPaticle));
    // Silences the jingle, so that if it plays after the next opening it can only be a second
    // announcement.
    modes().CollectionSound->stop();
    openModes();
    EXPECT_FALSE(modes().CollectionSound->isPlaying()) << "announced once";
  }
  // The default of -1 differs from the expected 1, so a flag that was never written fails the
  // check.
  EXPECT_EQ(prefs().getInt(Constants::StuntModeUnlockNotifyKey, -1), 1);
  EXPECT_EQ(prefs().getInt(Constants::KnockOutModeUnlockNotifyKey, -1), 1);
}

TEST_F(ModeSelection, PvpLoadsItsLobbyDirectlyAndFreeRideGoesThroughTheLoadingScene) {
  registerScene(Constants::PVPModeLoadingScene);
  registerScene(Constants::LoadingScene);
  registerScene(Constants::FreeModeScene);
  openModes();
  modes().SelectMode("PVPMode");
  // PVP sits at position 4 and its button value is 5; the value is what gets stored.
  EXPECT_EQ(prefs().getInt(Constants::ModeSelectionKey, 0), 5);
  // The requested scene is checked after a step, which gives the load time to happen.
  step();
  EXPECT_EQ(active(), "PVP Mode Loading UI1");

  // The first choice left the menu scene, so the screens are built again before the second choice.
  build();
  openModes();
  modes().SelectMode("FreeMode");
  // The destination is kept by its base name, without the trailing 1, while the scene that becomes
  // active is the loading scene.
  EXPECT_EQ(Constants::SceneToLoad, "Free Mode UI");
  step();
  EXPECT_EQ(active(), "Loading Scene UI1");
}

TEST_F(ModeSelection, AModeWhoseSceneIsNotInTheBuildSaysSoAndStays) {
  openModes();
  // Neither scene is registered here, which is what makes the choice fail. Each pass ends with the
  // notice hidden, so the second pass cannot succeed on the first one's notice.
  for (const char* name : {"PVPMode", "FreeMode"}) {
    SCOPED_TRACE(name);
    modes().SelectMode(name);
    step();
    EXPECT_TRUE(shown(modes().ComingSoonMessage));
    EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas") << "no level list either";
    // The extra tenth of a second carries the run past the end of the notice.
    runFor(ModeSelectionUI_Controller::kComingSoonSeconds + 0.1f);
    EXPECT_FALSE(shown(modes().ComingSoonMessage));
  }
}

TEST_F(ModeSelection, RaceKnockOutAndStuntGoOnToLevelSelectionWithTheirModeNumber) {
  openModes();
  modes().SelectMode("StuntMode");
  // The mode number is the button value, 4, and not the list position, 3.
  EXPECT_EQ(Constants::Current_Mode, 4);
  EXPECT_TRUE(shown(mode(3).ButtonSelected));
  EXPECT_FALSE(shown(mode(1).ButtonSelected));
  EXPECT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
}

TEST_F(ModeSelection, AnUnknownButtonNameDeselectsAllAndKeepsTheStoredMode) {
  openModes();
  modes().SelectMode_Func("RaceMode");
  // Race has just stored 2. The unknown name clears the highlight but must leave that 2 alone.
  modes().SelectMode_Func("Rally");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(shown(mode(i).ButtonSelected)) << i;
  EXPECT_EQ(prefs().getInt(Constants::ModeSelectionKey, 0), 2);
  // The recording run starts with the backdrop on, so false proves that the screen switched it
  // off.
  EXPECT_FALSE(run().backdrop) << "choosing a mode ends the menu backdrop";
}

TEST_F(ModeSelection, OneTapPlaysAtOnceAndFreeRideIsSetUpInTheScene) {
  openModes();
  modes().OneTap_Bool = true;
  modes().SelectMode_Func("RaceMode");
  // Race still needs a level to be picked, so even with one tap it opens the level list and sets
  // nothing up.
  EXPECT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
  EXPECT_EQ(run().setUps, 0);
  modes().SelectMode_Func("FreeMode");
  EXPECT_EQ(run().setUps, 1);
  // RecordingRun copies the current level during the set-up call, so 16 has to be in place before
  // that call is made.
  EXPECT_EQ(run().setUpLevel, 16) << "the free ride's level record";
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas");
}

TEST_F(ModeSelection, PlayingTheLastModeWithNothingStoredGoesToLevelSelection) {
  openModes();
  modes().PlayLastSelectedMode();
  EXPECT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
}

TEST_F(ModeSelection, WithoutAVideoTheUnlockShowsTheNoticeForASecondAndUnlocksNothing) {
  openModes();
  // The notice is created visible, so a step is run before checking that the screen has hidden it.
  step();
  EXPECT_FALSE(shown(modes().AdsUnavailableMessage));
  modes().UnlockLevel_RV();
  EXPECT_TRUE(shown(modes().AdsUnavailableMessage));
  runFor(1.05f);
  EXPECT_FALSE(shown(modes().AdsUnavailableMessage));
  EXPECT_EQ(profile().GetModeUnlocked_Func(ModeNumber::FreeRide), 0);
  // Called directly, as if a video had been watched to its end; the failed attempt above must not
  // have granted anything.
  modes().RVCompletion_Reward();
  EXPECT_EQ(profile().GetModeUnlocked_Func(ModeNumber::FreeRide), 1);
  EXPECT_FALSE(shown(mode(0).ButtonLocked)) << "the reward refreshes the free-ride lock";
}

}  // namespace
}  // namespace dg
