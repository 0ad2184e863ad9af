/*
 * Checks the stored player profile through PlayerPrefsManager_Script and, in places, by raw key.
 * startStore() brings up the manager and with it the starting grant; calling start() again stands
 * for a new process on the same store. Two tests write a key directly to reach a state the setters
 * would not produce. The last two cover the manager's place in the persistent scene and how
 * PlayerBikes_Class applies the chosen rider and helmet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class PlayerPrefsManagerTest : public testing::GameFixture {
 protected:
  PlayerPrefsManager_Script& startStore() { return startProfile(); }
  KeyValueStore& store() { return engine().store(); }
};

TEST_F(PlayerPrefsManagerTest, FreshInstallHoldsExactlyTheStartingProfile) {
  startStore();
  // Listed in alphabetical order, since the comparison with keys() depends on order; a new
  // starting key has to go in its sorted place.
  const std::vector<std::string> expected = {
      "Bike0Texture0",       "Bike0Tire0",    "Bike0Unlocked",       "CurrentBikeSelected",
      "Mode2LevelsUnlocked", "Mode2Unlocked", "Mode4LevelsUnlocked", "PVPModeCutScene",
      "Rider0Helmet0",       "Rider0Suit0",   "Rider1Helmet0",       "Rider1Suit0",
      "StuntModeCutScene"};
  EXPECT_EQ(store().keys(), expected);
  for (const auto& key : expected) {
    // The -1 default makes a missing key fail, as neither 0 nor 1 matches it.
    EXPECT_EQ(store().getInt(key, -1), key == "CurrentBikeSelected" ? 0 : 1) << key;
  }
}

TEST_F(PlayerPrefsManagerTest, GrantRepeatsIdempotentlyUntilTheFirstDayEnds) {
  auto& p = startStore();
  // The level comes first, then the mode: level 5 in mode 2.
  p.SetLevelsUnlocked_Func(5, 2);
  p.SetCurrentBike_Func(3);
  p.SetPlayerCash_Func(700);
  // Another start of the store object (a new process) before the first day ends.
  p.start();
  EXPECT_EQ(p.GetLevelsUnlocked_Func(2), 5);  // levels only rise
  EXPECT_EQ(p.GetCurrentBike_Func(), 0);      // the grant sets the current bike again
  EXPECT_EQ(p.GetPlayerCash_Func(), 700);     // no currency is granted
  // This ends the grant: the start after it leaves bike 3 chosen, where the one before set it back
  // to 0.
  p.SetFirstDayGame();
  p.SetCurrentBike_Func(3);
  p.start();
  EXPECT_EQ(p.GetCurrentBike_Func(), 3);
}

TEST_F(PlayerPrefsManagerTest, CurrenciesAddAndAreNotClamped) {
  auto& p = startStore();
  p.SetPlayerCash_Func(300);
  // The setter adds to the balance: 300 - 500 = -200, with no floor at zero.
  p.SetPlayerCash_Func(-500);
  EXPECT_EQ(p.GetPlayerCash_Func(), -200);
  p.SetPlayerGems_Func(5);
  p.SetPlayerGems_Func(5);
  EXPECT_EQ(p.GetPlayerGems_Func(), 10);
}

TEST_F(PlayerPrefsManagerTest, UnlockedLevelsNeverGoDown) {
  auto& p = startStore();
  struct Case {
    int stored, offered, expected;
  } cases[] = {{5, 3, 5}, {2, 3, 3}, {3, 3, 3}, {0, 1, 1}};
  for (const Case& c : cases) {
    // Written straight to the store, because the setter could not lower the level left by the
    // previous case, such as from 5 to 2.
    store().setInt("Mode2LevelsUnlocked", c.stored);
    p.SetLevelsUnlocked_Func(c.offered, 2);
    EXPECT_EQ(p.GetLevelsUnlocked_Func(2), c.expected) << c.stored << " then " << c.offered;
  }
}

TEST_F(PlayerPrefsManagerTest, PvpLevelAdvancesWrapsAfterNineAndIsResumed) {
  auto& p = startStore();
  Constants::CurrentMultiplayerLevel = 4;
  // With 4 current, 5 is stored for the next process while the running one keeps 4. After 9 the
  // count wraps, and there both the stored and the current value go to 0.
  p.SetCurrentPVPLevel();
  EXPECT_EQ(store().getInt("MultiPlayerLevel", -1), 5);
  EXPECT_EQ(Constants::CurrentMultiplayerLevel, 4);
  EXPECT_EQ(p.GetCurrentPVPLevel(), 5);  // the next process continues there
  Constants::CurrentMultiplayerLevel = 9;
  p.SetCurrentPVPLevel();
  EXPECT_EQ(store().getInt("MultiPlayerLevel", -1), 0);
  EXPECT_EQ(Constants::CurrentMultiplayerLevel, 0);
}

TEST_F(PlayerPrefsManagerTest, DamagedPvpLevelIsReportedAndKept) {
  auto& p = startStore();
  // The level wraps after 9, so 57 is out of range: the read gives 0 and logs the value, but does
  // not overwrite the key.
  store().setInt("MultiPlayerLevel", 57);
  EXPECT_EQ(p.GetCurrentPVPLevel(), 0);
  EXPECT_TRUE(logged("\"MultiPlayerLevel\" holds 57"));
  EXPECT_EQ(store().getInt("MultiPlayerLevel", 0), 57);
}

TEST_F(PlayerPrefsManagerTest, DefaultsBeforeAnythingIsStored) {
  auto& p = startStore();
  EXPECT_EQ(p.GetMusic_Func(), 1.0f);
  EXPECT_EQ(p.GetSound_Func(), 1.0f);
  EXPECT_EQ(p.GetPlayerName_Func(), "");
  EXPECT_EQ(p.GetBikeUpgrades_Func(3, "Engine"), 0);
  p.SetBikeUpgrades_Func(3, "Engine", 2);
  EXPECT_EQ(store().getInt("Bike3EngineUpgrade", 0), 2);
  // The first argument is the music volume and the second the sound volume.
  p.SetSound_Func(0.25f, 0.5f);
  EXPECT_EQ(p.GetMusic_Func(), 0.25f);
  EXPECT_EQ(p.GetSound_Func(), 0.5f);
}

TEST_F(PlayerPrefsManagerTest, OnlyTheFirstStoreSurvivesAndLaterOnesRemoveThemselves) {
  auto& first = startStore();
  EXPECT_EQ(PlayerPrefsManager_Script::_Instance.get(), &first);
  EXPECT_EQ(&first.scene(), &engine().scenes().persistentScene());
  engine().scenes().registerScene("Menu", [](Scene& s) {
    s.createObject("Profile").addComponent<PlayerPrefsManager_Script>();
  });
  engine().scenes().loadScene("Menu");
  // The second manager is gone after this step, so its object is looked for only then.
  step();
  EXPECT_EQ(PlayerPrefsManager_Script::_Instance.get(), &first);
  EXPECT_EQ(scene().find("Profile"), nullptr);
  EXPECT_NE(engine().scenes().persistentScene().find("PlayerPrefsManager"), nullptr);
}

TEST_F(PlayerPrefsManagerTest, SetRiderShowsTheChosenRiderAndHelmet) {
  auto& p = startStore();
  // Rider 1 is the female one, and the 2 below is the helmet's index among its parent's children.
  p.SetCurrentRider_Func(1);
  p.SetCurrentHelmet_Func(1, 2);
  PlayerBikes_Class bike;
  bike.MaleRider = scene().createObject("Male");
  bike.FemaleRider = scene().createObject("Female");
  Node& helmets = scene().createObject("FemaleHelmets").node();
  Node& dummies = scene().createObject("FemaleDummies").node();
  // A position other than zero, so the last check can tell that SetRider_Func() moved the parent
  // to the origin.
  helmets.setLocalPosition({1, 2, 3});
  for (int i = 0; i < 4; ++i) {
    scene().createObject("H" + std::to_string(i), &helmets);
    scene().createObject("D" + std::to_string(i), &dummies);
  }
  bike.FemaleRiderHelmet_Parent = helmets;
  bike.FemaleDummyHelmet = dummies;
  bike.SetRider_Func();
  EXPECT_FALSE(bike.MaleRider->activeSelf());
  EXPECT_TRUE(bike.FemaleRider->activeSelf());
  for (int i = 0; i < 4; ++i) {
    // Helmets and dummies are matched by child index, so both parents need their children in the
    // same order.
    EXPECT_EQ(helmets.child(i).object().activeSelf(), i == 2);
    EXPECT_EQ(dummies.child(i).object().activeSelf(), i == 2);
  }
  // The angle is a computed float, so the 270 degrees are compared with a tolerance.
  EXPECT_NEAR(helmets.child(2).localEulerAngles().x, 270.0f, 1e-3f);
  EXPECT_EQ(helmets.localPosition(), Vec3::zero());
}

}  // namespace
}  // namespace dg
