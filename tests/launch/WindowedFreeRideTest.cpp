// The free ride in a real window (the virtual X server when there is one, else SDL's offscreen
// driver): its introduction flies over the map and its riding view shows the bike on the
// ground, the pickups ahead and the pickup counter in place of the standings; the touch-input
// bike rides there too, up the spiral ramp and rolled over a jump. The pictures are kept in
// the build folder for people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "freeride/FreeModeHandler.h"
#include "freeride/FreeRideBikeStyle.h"
#include "freeride/FreemodeManager.h"
#include "freeride/freemodeondisable.h"
#include "launch/WindowedGame.h"
#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Button.h"
#include "riding/BikeController.h"
#include "riding/JumpStyles.h"
#include "support/FreshRideState.h"
#include "support/TouchBikeApproach.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

class WindowedFreeRide : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    game = testing::openWindowedRide(state.profileDir(), RideChoice{1, 1}, error);
    ASSERT_TRUE(game) << error;
  }
  void TearDown() override { game.reset(); }

  void capture(const std::string& keepAs) {
    picture = game->runner().capture();
    std::string error;
    EXPECT_TRUE(PngFile::write(keepAs, width(), height(), picture, error)) << error;
  }
  int width() { return game->runner().window().pixelWidth(); }
  int height() { return game->runner().window().pixelHeight(); }
  // The share of the picture's lower half that is not sky blue.
  float groundShare() {
    int ground = 0, total = 0;
    for (int y = height() / 2; y < height(); y += 8) {
      for (int x = 0; x < width(); x += 8) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width()) + x) * 4;
        const int r = picture[i], b = picture[i + 2];
        ground += b < r + 10;
        ++total;
      }
    }
    return static_cast<float>(ground) / static_cast<float>(total);
  }

  testing::FreshRideState state;
  std::unique_ptr<WindowedGame> game;
  std::vector<uint8_t> picture;
};

TEST_F(WindowedFreeRide, TheIntroductionFliesOverTheMapAndTheRideShowsTheGround) {
  HeadlessDriver(game->engine()).runFor(8.0f);
  game->runner().runFrames(2, WindowedGame::kFixedFrameSeconds);
  capture("free_ride_introduction.png");
  const FreeModeHandler& handler = *FreeModeHandler::Instance;
  freemodeondisable& root = *handler.Free_Mode->getComponent<freemodeondisable>();
  EXPECT_TRUE(root.CutScene->activeSelf());
  EXPECT_GT(groundShare(), 0.5f) << "the map under the flying camera";

  root.SkipBtn->getComponent<Button>()->click();
  game->runner().runFrames(120, WindowedGame::kFixedFrameSeconds);
  capture("free_ride_screenshot.png");
  EXPECT_TRUE(handler.FreeModeManager->CanShowTime);
  EXPECT_GT(groundShare(), 0.5f) << "the ground around the bike";
}

// The second bike style in the window: B swaps to the touch-input bike, which rides up the
// road with the chase camera behind it.
TEST_F(WindowedFreeRide, TheTouchBikeRidesInTheWindow) {
  HeadlessDriver(game->engine()).runFor(1.7f);
  const FreeModeHandler& handler = *FreeModeHandler::Instance;
  handler.Free_Mode->getComponent<freemodeondisable>()->SkipBtn->getComponent<Button>()->click();
  Input& keys = game->engine().input();
  keys.setKey(Key::B, true);
  game->runner().runFrames(1, WindowedGame::kFixedFrameSeconds);
  keys.setKey(Key::B, false);
  keys.setKey(Key::W, true);
  game->runner().runFrames(60, WindowedGame::kFixedFrameSeconds);
  capture("free_ride_touch_bike.png");
  ASSERT_TRUE(handler.BikeStyle);
  ASSERT_TRUE(handler.BikeStyle->touchBikeRidden());
  EXPECT_GT(groundShare(), 0.5f) << "the ground around the bike";
  // On to the spiral ramp up the road, pictured half way up its corkscrew.
  const BikeController& bike =
      *handler.BikeStyle->touchBikeNode().object().getComponent<BikeController>();
  for (int frame = 0; frame < 400 && !bike.spiraljumpbool; ++frame)
    game->runner().runFrames(1, WindowedGame::kFixedFrameSeconds);
  keys.setKey(Key::W, false);
  ASSERT_TRUE(bike.spiraljumpbool);
  game->runner().runFrames(20, WindowedGame::kFixedFrameSeconds);
  capture("free_ride_touch_bike_spiral.png");
}

// The roll zone over the first jump in the window: the touch bike ridden off the jump,
// pictured mid-roll in the zone.
TEST_F(WindowedFreeRide, TheTouchBikeRollsInTheZoneOverAJump) {
  HeadlessDriver(game->engine()).runFor(1.7f);
  FreeModeHandler& handler = *FreeModeHandler::Instance;
  handler.Free_Mode->getComponent<freemodeondisable>()->SkipBtn->getComponent<Button>()->click();
  ASSERT_TRUE(handler.BikeStyle && handler.BikeStyle->SwapBikeStyle());
  testing::putTouchBikeBeforeJump(handler, "Jump_0", 60.0f);
  const JumpStyles& zone =
      *game->engine().scenes().activeScene().find("RollZone_0")->getComponent<JumpStyles>();
  const Node& touch = handler.BikeStyle->touchBikeNode();
  Input& keys = game->engine().input();
  keys.setKey(Key::W, true);
  for (int frame = 0; frame < 500 && !zone.inalready; ++frame)
    game->runner().runFrames(1, WindowedGame::kFixedFrameSeconds);
  ASSERT_TRUE(zone.inalready) << "the bike reached the zone";
  game->runner().runFrames(8, WindowedGame::kFixedFrameSeconds);
  keys.setKey(Key::W, false);
  capture("free_ride_touch_bike_roll.png");
  EXPECT_GT(std::fabs(math::deltaAngle(0.0f, touch.eulerAngles().z)), 20.0f) << "mid-roll";
  EXPECT_GT(groundShare(), 0.3f) << "the ground below the flying bike";
}

}  // namespace
}  // namespace dg
