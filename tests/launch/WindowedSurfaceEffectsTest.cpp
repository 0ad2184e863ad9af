// The free ride's surface effects in a real window: the bike ridden into a mud pool throws
// its mud spray, and ridden into a group of oil drums scatters them. The pictures are kept in
// the build folder for people to look at (free_ride_mud_spray.png, free_ride_drums.png).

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
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "riding/BikeControl.h"
#include "riding/ObjectExploder.h"
#include "support/FreshRideState.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

class WindowedSurfaceEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    game = testing::openWindowedRide(state.profileDir(), RideChoice{1, 1}, error);
    ASSERT_TRUE(game) << error;
    frames(100);  // the set-up and the introduction's skip button (at 1 s)
    FreeModeHandler::Instance->Free_Mode->getComponent<freemodeondisable>()
        ->SkipBtn->getComponent<Button>()
        ->click();
    frames(120);  // the bike is put down at the start
    ASSERT_TRUE(FreeModeHandler::Instance->FreeModeManager->CanShowTime) << "riding";
  }
  void TearDown() override { game.reset(); }

  void frames(int n) { game->runner().runFrames(n, WindowedGame::kFixedFrameSeconds); }
  Scene& scene() { return game->engine().scenes().activeScene(); }
  BikeControl& bike() { return *BikeControl::Instance; }
  // Puts the bike `back` metres behind the node, facing its way and riding at `speed` m/s.
  void rideAt(const Node& target, float back, float speed) {
    const Vec3 forward = target.forward();
    Rigidbody& body = *bike().myRigidbody;
    body.setPosition(target.position() - forward * back + Vec3(0.0f, 0.8f, 0.0f));
    body.setRotation(target.rotation());
    body.setVelocity(forward * speed);
  }
  void capture(const std::string& keepAs) {
    const std::vector<uint8_t> picture = game->runner().capture();
    std::string error;
    EXPECT_TRUE(PngFile::write(keepAs, game->runner().window().pixelWidth(),
                               game->runner().window().pixelHeight(), picture, error))
        << error;
  }

  testing::FreshRideState state;
  std::unique_ptr<WindowedGame> game;
};

TEST_F(WindowedSurfaceEffects, ThroughAMudPoolTheRearWheelThrowsMud) {
  SceneObject* pool = scene().find("MudPool_0");
  ASSERT_TRUE(pool);
  rideAt(pool->node(), 14.0f, 18.0f);
  bool sprayed = false;
  for (int i = 0; i < 90 && !sprayed; ++i) {
    frames(1);
    sprayed = bike().Mud->isEmitting() && bike().Mud->particleCount() > 20;
  }
  ASSERT_TRUE(sprayed) << "the mud spray runs in the pool";
  capture("free_ride_mud_spray.png");
}

TEST_F(WindowedSurfaceEffects, RiddenIntoOilDrumsScattersThem) {
  SceneObject* drums = scene().find("DrumGroup_0");
  ASSERT_TRUE(drums);
  rideAt(drums->node(), 12.0f, 13.0f);
  for (int i = 0; i < 120 && drums->activeSelf(); ++i) frames(1);
  ASSERT_FALSE(drums->activeSelf()) << "the bike reached the drums";
  frames(12);
  const std::vector<ScatteredPieces*> groups = scene().findObjectsOfType<ScatteredPieces>();
  ASSERT_EQ(groups.size(), 1u);
  for (Rigidbody* drum : groups.front()->object().getComponentsInChildren<Rigidbody>())
    EXPECT_GT(drum->velocity().magnitude(), 1.0f) << "the drums fly";
  capture("free_ride_drums.png");
}

}  // namespace
}  // namespace dg
