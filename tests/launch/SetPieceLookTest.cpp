// The first stunt course's loop and flip ramp and the first race's loop drawn in a real window
// (the virtual X server when there is one, else SDL's offscreen driver) half-way through each,
// with the autopilot riding. The pictures are kept in the build folder (look_loop.png,
// look_flip.png, look_race_loop.png) for people to look at; the checks are that the set piece is
// really under way when the picture is taken and that the picture shows a scene, not one flat
// colour.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "launch/WindowedGame.h"
#include "platform/anim/Animator.h"
#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/paths/SplinePath.h"
#include "riding/BikeControl.h"
#include "riding/FlipStunt.h"
#include "riding/FollowSpline.h"
#include "support/FreshRideState.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

class SetPieceLook : public ::testing::Test {
 protected:
  // Opens the ride with the autopilot riding it, at GO.
  void open(RideChoice ride) {
    std::string error;
    game = testing::openWindowedRide(state.profileDir(), ride, error);
    ASSERT_TRUE(game) << error;
    game->addAutopilot();
    ASSERT_TRUE(game->skipToGo());
  }
  void TearDown() override { game.reset(); }
  // Rides until the bike is half-way round a loop.
  FollowSpline* rideToMidLoop(float seconds) {
    FollowSpline* loop = nullptr;
    rideUntil(
        [&] {
          loop = ridden<FollowSpline>();
          return loop && loop->isSplineStart && loop->spline->followers[0].fraction >= 0.45f;
        },
        seconds);
    return loop && loop->isSplineStart ? loop : nullptr;
  }

  // The set piece of this kind on the course being ridden (the other courses are put away).
  template <class SetPiece>
  SetPiece* ridden() {
    for (SetPiece* piece : game->engine().scenes().activeScene().findObjectsOfType<SetPiece>(true))
      if (piece->object().activeInHierarchy()) return piece;
    return nullptr;
  }
  // Steps the ride without drawing until `done` holds, for at most this many seconds.
  bool rideUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
      game->engine().frame(WindowedGame::kFixedFrameSeconds);
    }
    return done();
  }
  // Draws the ride as it stands, keeps the picture and counts its distinct colours.
  size_t keep(const std::string& name) {
    const std::vector<uint8_t> picture = game->runner().capture();
    const int w = game->runner().window().pixelWidth(), h = game->runner().window().pixelHeight();
    std::string error;
    EXPECT_TRUE(PngFile::write(name, w, h, picture, error)) << error;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < picture.size(); i += 4 * 97) {
      colours.insert(
          static_cast<uint32_t>(picture[i] << 16 | picture[i + 1] << 8 | picture[i + 2]));
    }
    return colours.size();
  }

  testing::FreshRideState state;
  std::unique_ptr<WindowedGame> game;
};

TEST_F(SetPieceLook, MidLoopAndMidFlip) {
  ASSERT_NO_FATAL_FAILURE(open({4, 1}));
  ASSERT_NE(rideToMidLoop(60.0f), nullptr) << "the autopilot reaches the first course's loop";
  EXPECT_GT(BikeControl::Instance->node().position().y, 5.0f) << "high in the loop";
  EXPECT_GT(keep("look_loop.png"), 50u);

  FlipStunt* flip = nullptr;
  ASSERT_TRUE(rideUntil(
      [&] {
        flip = ridden<FlipStunt>();
        return flip && flip->busy();
      },
      60.0f))
      << "the autopilot reaches the flip ramp";
  rideUntil([] { return false; }, 1.4f);  // 0.7 s of the flip at half speed
  Animator* bikeAnimator = BikeControl::Instance->getComponent<Animator>();
  ASSERT_NE(bikeAnimator, nullptr);
  EXPECT_TRUE(bikeAnimator->isInState("Flip")) << bikeAnimator->currentState();
  EXPECT_GT(keep("look_flip.png"), 50u);
}

// The first race's loop, on its lane beside Green Valley's long straight down the hill.
TEST_F(SetPieceLook, MidLoopOnARaceTrack) {
  ASSERT_NO_FATAL_FAILURE(open({2, 1}));
  const FollowSpline* loop = rideToMidLoop(120.0f);
  ASSERT_NE(loop, nullptr) << "the autopilot reaches the track's loop";
  EXPECT_GT(BikeControl::Instance->node().position().y, loop->spline->pointAt(0.0f).y + 8.0f)
      << "high in the loop";
  EXPECT_GT(keep("look_race_loop.png"), 50u);
}

}  // namespace
}  // namespace dg
