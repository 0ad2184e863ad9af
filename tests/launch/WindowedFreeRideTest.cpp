// The free ride in a real window (the virtual X server when there is one, else SDL's offscreen
// driver): its introduction flies over the map and its riding view shows the bike on the
// ground, the pickups ahead and the pickup counter in place of the standings. The pictures are
// kept in the build folder for people to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "freeride/FreeModeHandler.h"
#include "freeride/FreemodeManager.h"
#include "freeride/freemodeondisable.h"
#include "launch/WindowedGame.h"
#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Button.h"
#include "support/FreshRideState.h"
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

}  // namespace
}  // namespace dg
