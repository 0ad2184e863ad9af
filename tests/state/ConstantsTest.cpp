/*
 * Checks the game-wide constants and the names built from them. The values in Constants are static
 * and outlive a test, so the tests that change them call restoreStartValues() to put the start
 * values back. sceneName() and profileKey() both join their pieces with nothing in between.
 */
#include <gtest/gtest.h>

#include "state/Constants.h"
#include "state/ProfileKey.h"

namespace dg {
namespace {

TEST(Constants, StartValuesAndRestore) {
  Constants::Current_Mode = 3;
  Constants::Current_Level = 7;
  Constants::SceneToLoad = "Free Mode UI";
  Constants::restoreStartValues();
  EXPECT_EQ(Constants::Current_Level, 1);
  EXPECT_EQ(Constants::Current_Mode, 0);
  EXPECT_EQ(Constants::Current_Bike, 0);
  EXPECT_EQ(Constants::UINumber, 0);
  EXPECT_EQ(Constants::UnavailableMessageDuration, 1.0f);
  EXPECT_EQ(Constants::SceneToLoad, "Main Menu UI");
}

TEST(Constants, SceneNamesAppendTheVariantWithoutSeparator) {
  Constants::UINumber = 2;
  EXPECT_EQ(Constants::sceneName(Constants::GamePlayScene), "Levels Scene UI2");
  // A two-digit variant shows that the whole number is appended, not one digit.
  Constants::UINumber = 13;
  EXPECT_EQ(Constants::sceneName(Constants::LoadingScene), "Loading Scene UI13");
  Constants::restoreStartValues();
}

TEST(ProfileKey, ConcatenatesPiecesAndDecimalNumbers) {
  EXPECT_EQ(profileKey(Constants::BikeKey, 2, Constants::UnlockedKey), "Bike2Unlocked");
  // Literals, numbers and std::string can be mixed in one key.
  EXPECT_EQ(profileKey("Bike", 4, std::string("Brakes"), "Upgrade"), "Bike4BrakesUpgrade");
  EXPECT_EQ(profileKey(Constants::RiderKey, 1, Constants::HelmetKey, 12), "Rider1Helmet12");
  EXPECT_EQ(profileKey(Constants::ModeKey, 3, Constants::UnlockedLevelsKey), "Mode3LevelsUnlocked");
}

}  // namespace
}  // namespace dg
