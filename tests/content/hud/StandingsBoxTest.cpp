// The standings box and the lives panel as a ride's mode needs them: a race shows place, lap
// and clock; a stunt course, which has no rivals, laps or lives, shows the checkpoints passed
// and the clock. The speedometer names its unit.

#include <gtest/gtest.h>

#include <string>

#include "RidingScreenFixture.h"
#include "content/hud/StuntStandings.h"
#include "levelrun/GameManager.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"

namespace dg {
namespace {

using testing::RidingScreenFixture;

class StandingsBox : public RidingScreenFixture {
 protected:
  const StuntStandings& box() { return *object("StandingsBox").getComponent<StuntStandings>(); }
  const std::string& caption() { return box().placeCaption->text; }
  const std::string& value() { return box().place->text; }
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
};

TEST_F(StandingsBox, ARaceShowsPlaceLapAndClock) {
  ASSERT_TRUE(load(2, 1));
  step(10);
  EXPECT_EQ(caption(), "POSITION");
  EXPECT_EQ(value().substr(1), "/4") << "a place among the four riders";
  EXPECT_TRUE(shown("LapRow"));
  EXPECT_FALSE(shown("HurdleHealthPanel"));
}

TEST_F(StandingsBox, AStuntRideShowsTheCheckpointsPassedAndTheClockButNoLives) {
  ASSERT_TRUE(load(4, 1));
  step(10);
  const Node& course = GameManager::Instance->StuntCheckPoints[0]->node();
  const std::string total = std::to_string(course.childCount());
  ASSERT_GT(course.childCount(), 1);
  EXPECT_EQ(caption(), "CHECKPOINT");
  EXPECT_EQ(value(), "0/" + total);
  EXPECT_FALSE(shown("LapRow")) << "one lap and no rivals: no lap row";
  EXPECT_FALSE(shown("HurdleHealthPanel")) << "no hurdles, no lives";
  const Text& time = *PositionManager::Instance->TimeDisplayer_Text;
  const std::string before = time.text;
  step(60);
  EXPECT_NE(time.text, before) << "the clock runs";

  // Passing a checkpoint switches it off and the next one on.
  course.child(0).object().setActive(false);
  course.child(1).object().setActive(true);
  step();
  EXPECT_EQ(value(), "1/" + total);
  for (int i = 0; i < course.childCount(); ++i) course.child(i).object().setActive(false);
  step();
  EXPECT_EQ(value(), total + "/" + total);
}

TEST_F(StandingsBox, TheSpeedIsShownWithItsUnit) {
  ASSERT_TRUE(load(2, 1));
  bool labelled = false;
  for (Node* part : object("Speedometer").node().children()) {
    if (const Text* text = part->object().getComponent<Text>()) labelled |= text->text == "KM/H";
  }
  EXPECT_TRUE(labelled);
}

}  // namespace
}  // namespace dg
