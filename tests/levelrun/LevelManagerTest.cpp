/*
 * Checks how LevelManager_Script turns a level number into the record that gets played. The number
 * comes from Constants::Current_Level after a direct choice and otherwise from
 * LevelButton_Class::LU, and the result is written to CurrentLevel_OBJ and back to Current_Level.
 * One test lets frames run until the list chooses by itself; the others call SetCurrentLevel
 * directly.
 */
#include <gtest/gtest.h>

#include "frontend/LevelButton_Class.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class LevelManagerTest : public testing::GameFixture {
 protected:
  // Levels are numbered from 1, so level n sits at index n - 1 of Level_OBJ.
  LevelManager_Script& makeList(int levels, bool direct) {
    auto& list = scene().createObject("Levels").addComponent<LevelManager_Script>();
    for (int i = 1; i <= levels; ++i) {
      LevelInfo_class info;
      info.Level_Value = i;
      list.Level_OBJ.push_back(info);
    }
    list.DirectBtnSelect = direct;
    return list;
  }
};

TEST_F(LevelManagerTest, PicksTheChosenLevelATenthOfASecondAfterOpening) {
  Constants::Current_Level = 7;
  LevelManager_Script& list = makeList(15, true);
  // Four frames are too few for the delay and six are enough; until then the current record keeps
  // its level value of 0.
  step(4);
  EXPECT_EQ(list.CurrentLevel_OBJ.Level_Value, 0);
  step(2);
  EXPECT_EQ(list.CurrentLevel_OBJ.Level_Value, 7);
  // The direct choice is used up by the pick, so it does not decide a later one.
  EXPECT_FALSE(list.DirectBtnSelect);
}

TEST_F(LevelManagerTest, WithoutADirectChoiceTakesTheHighestUnlockedLevel) {
  // LU is an index from 0, so 4 means level 5.
  LevelButton_Class::LU = 4;
  LevelManager_Script& list = makeList(15, false);
  list.SetCurrentLevel();
  EXPECT_EQ(list.CurrentLevel_OBJ.Level_Value, 5);
  EXPECT_EQ(Constants::Current_Level, 5);
}

// One number outside a list of ten and the level expected instead. unlockedIndex matters when
// direct is false, currentLevel when it is true.
struct OutOfRange {
  bool direct;
  int currentLevel;
  int unlockedIndex;
  int expectedLevel;
};

class LevelManagerOutOfRange : public LevelManagerTest,
                               public ::testing::WithParamInterface<OutOfRange> {};

// A level number outside the list (level 0 after a restart below level 1, a level beyond the
// mode's count, nothing unlocked) is reported and the nearest level is played, so
// Current_Level always names a real level.
TEST_P(LevelManagerOutOfRange, ReportsAndPlaysTheNearestLevel) {
  const OutOfRange c = GetParam();
  Constants::Current_Level = c.currentLevel;
  LevelButton_Class::LU = c.unlockedIndex;
  LevelManager_Script& list = makeList(10, c.direct);
  list.SetCurrentLevel();
  EXPECT_EQ(list.CurrentLevel_OBJ.Level_Value, c.expectedLevel);
  EXPECT_EQ(Constants::Current_Level, c.expectedLevel);
  EXPECT_TRUE(logged("outside Level_OBJ[0..9]"));
}

// Direct choices 0 and 11 end at levels 1 and 10. Without a direct choice, indices -1 and 14 do
// the same, and the valid current level 3 is ignored.
INSTANTIATE_TEST_SUITE_P(Cases, LevelManagerOutOfRange,
                         ::testing::Values(OutOfRange{true, 0, 0, 1}, OutOfRange{true, 11, 0, 10},
                                           OutOfRange{false, 3, -1, 1},
                                           OutOfRange{false, 3, 14, 10}));

// With no records there is no nearest level to fall back on, so the call throws.
TEST_F(LevelManagerTest, AnEmptyListEndsTheChoiceWithAnError) {
  LevelManager_Script& list = makeList(0, true);
  EXPECT_THROW(list.SetCurrentLevel(), std::out_of_range);
}

}  // namespace
}  // namespace dg
