// The opening's countdown in the level test scene (which has no introductions, so a race
// counts down at once): GO is the fourth picture, and a count of fewer pictures never lets
// the bikes go.

#include <gtest/gtest.h>

#include "LevelRunFixture.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

using testing::testLevel;

class Opening : public testing::LevelRunFixture {
 protected:
  // A returning player's race with the count cut to `pictures` steps.
  GamePlayLoadingGo& open(size_t pictures) {
    PlayerPrefsManager_Script::_Instance->SetFirstDayGame();
    Constants::Current_Mode = ModeNumber::Race;
    manager = testing::buildLevelTestScene(scene(), {testLevel(1, 1, 3, 4, 1.0f)}).manager;
    GamePlayLoadingGo& opening = *manager->object().getComponent<GamePlayLoadingGo>();
    opening._123GO_Sprites.resize(pictures);
    return opening;
  }
  bool going() { return PositionManager::Instance->GameGo_Bool; }
};

TEST_F(Opening, GoIsTheFourthPictureAndTheBikesGoJustAfterIt) {
  GamePlayLoadingGo& opening = open(4);
  int shownBeforeGo = 0;
  Node& holder = opening._123GO_Image->node();
  for (int frame = 0; frame < 400 && !going(); ++frame) {
    step();
    if (holder.child(GamePlayLoadingGo::kGoStep).object().activeSelf()) break;
    for (Node* picture : holder.children()) shownBeforeGo += picture->object().activeSelf() ? 1 : 0;
  }
  EXPECT_TRUE(holder.child(GamePlayLoadingGo::kGoStep).object().activeSelf());
  EXPECT_FALSE(going()) << "GO shows before the bikes go";
  EXPECT_GT(shownBeforeGo, 0);
  runFor(GamePlayLoadingGo::kReleaseAfterGo + 0.05f);
  EXPECT_TRUE(going());
  EXPECT_FALSE(manager->Player_Bikes_OBJ[0].RigidbodyPlayer_REF->isKinematic());
}

TEST_F(Opening, ACountOfFewerThanFourPicturesNeverLetsTheBikesGo) {
  open(3);
  runFor(20.0f);
  EXPECT_FALSE(going());
  EXPECT_TRUE(manager->Player_Bikes_OBJ[0].RigidbodyPlayer_REF->isKinematic());
}

}  // namespace
}  // namespace dg
