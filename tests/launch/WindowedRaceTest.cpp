// The game in a real window (the virtual X server when there is one, else SDL's offscreen
// driver): race level 1 drawn after GO shows the track, the player's bike and the riding
// buttons, each told apart from the sky's colour as the picture shows it; the end of a ride
// shows its place and time. The pictures are kept in the build folder for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "content/cutscene/CutSceneDirector.h"
#include "frontend/CutSceneCheck.h"
#include "launch/HeadlessRide.h"
#include "launch/WindowedGame.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "support/FreshRideState.h"
#include "support/WindowShot.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

using testing::Rgb;

class WindowedRace : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The buttons are pictured as on a touch screen.
    game = testing::openWindowedRide(state.profileDir(), std::nullopt, error, true);
    ASSERT_TRUE(game) << error;
  }
  void TearDown() override { game.reset(); }

  Scene& scene() { return game->engine().scenes().activeScene(); }
  int width() { return game->runner().window().pixelWidth(); }
  int height() { return game->runner().window().pixelHeight(); }

  void capture(const std::string& keepAs) { frame.capture(game->runner(), keepAs); }
  // Where a world point is drawn by the riding camera.
  Rgb atWorld(const Vec3& point) {
    const Camera& camera = *Camera::main(scene());
    const Vec3 p = CameraView::of(camera, camera.node().localToWorld(), width(), height())
                       .worldToScreen(point);
    EXPECT_GT(p.z, 0.0f) << "in front of the camera";
    return frame.at(p.x, p.y);
  }
  // A point of the road 20 to 30 m ahead of the bike, seen past the rider's back, with no
  // computer rider within 3 m of it.
  Vec3 clearRoadAhead(const Node& bike) {
    for (float ahead = 30.0f; ahead > 19.0f; ahead -= 1.0f) {
      const Vec3 point = bike.position() + bike.forward() * ahead;
      bool clear = true;
      for (const AIBIKES_CLASS& rider : GameManager::Instance->Ai_Bikes_OBJ) {
        if (rider.AI_Bike->activeInHierarchy() &&
            (rider.AIBike_Transform->position() - point).magnitude() < 3.0f)
          clear = false;
      }
      if (clear) return point;
    }
    ADD_FAILURE() << "no clear road ahead of the bike";
    return bike.position();
  }
  // The centre of an interface element in pixels, moved by a fraction of its size.
  Rgb atElement(const std::string& name, Vec2 offset = {}) {
    return frame.atElement(scene(), "GamePlay_Canvas", name, offset);
  }

  testing::FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<WindowedGame> game;
  testing::WindowShot frame;
};

TEST_F(WindowedRace, ARaceShowsTheTrackTheBikeAndTheRidingButtons) {
  ASSERT_TRUE(game->skipToGo());
  game->runner().runFrames(90, WindowedGame::kFixedFrameSeconds);  // past the GO sign
  capture("race_screenshot.png");
  ASSERT_EQ(width(), 1280);
  ASSERT_EQ(height(), 720);

  const Node& bike = *GameManager::Instance->Player_Bikes_OBJ[0].PlayerBike_Transform;
  const Vec3 ahead = bike.forward() * 1000.0f;
  const Rgb sky = atWorld(bike.position() + Vec3(ahead.x, 200.0f, ahead.z));
  EXPECT_GT(sky.b, sky.r) << sky << ": the sky is drawn where the camera looks up";

  const Rgb road = atWorld(clearRoadAhead(bike));
  EXPECT_GT(road.distance(sky), 120) << "the track ahead " << road << " against the sky " << sky;
  const Rgb rider = atWorld(bike.position() + Vec3(0, 1.0f, 0));
  EXPECT_GT(rider.distance(sky), 120) << "the bike and rider " << rider;
  EXPECT_GT(rider.distance(road), 60) << "the bike and rider " << rider << " on the road " << road;

  // Each button's face below its symbol: coloured, not sky and not the view behind it.
  for (const char* name : {"ThrottleButton", "BrakeButton", "LeftButton", "RightButton",
                           "BoostButton", "HandBrakeButton"}) {
    const Rgb face = atElement(name, {0.0f, -0.3f});
    EXPECT_GT(face.distance(sky), 100) << name << " " << face;
  }
  const Rgb throttle = atElement("ThrottleButton", {0.0f, -0.3f}),
            brake = atElement("BrakeButton", {0.0f, -0.3f});
  EXPECT_GT(throttle.g, throttle.r + 30) << "the throttle is green " << throttle;
  EXPECT_GT(brake.r, brake.g + 30) << "the brake is red " << brake;
}

// After the finish the results take over: the riding panel goes, and once the podium has
// played the result panel of the ride shows its place and time, drawn dark behind its words.
TEST_F(WindowedRace, TheEndOfARideShowsItsResultPanel) {
  game->addAutopilot();
  ASSERT_TRUE(game->skipToGo());
  const RideReport report = game->ride().run();
  ASSERT_EQ(report.ended, RideEnd::PlayerFinished);
  const GamePlayUI_Controller& results = *GamePlayUI_Controller::instance;
  EXPECT_FALSE(results.GameplayUI->activeInHierarchy()) << "the riding panel goes";
  // The podium's real-time wait runs without drawing, then the panel is drawn.
  HeadlessDriver driver(game->engine(), WindowedGame::kFixedFrameSeconds);
  ASSERT_TRUE(driver.runUntil([&] { return results.resultShown(); }, 30.0f));
  game->runner().runFrames(5, WindowedGame::kFixedFrameSeconds);
  capture("race_finish_screenshot.png");

  const char* shown = results.GameWin_Bool ? "LevelComplete_Panel" : "LevelFailed_Panel";
  const SceneObject& panel = *scene().find(shown);
  ASSERT_TRUE(panel.activeInHierarchy()) << shown;
  const PositionManager& standings = *PositionManager::Instance;
  const int seconds = static_cast<int>(standings.FinalTime);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  const Text& timeText = results.GameWin_Bool ? *results.Gametime_Text : *results.FailedTime_Text;
  EXPECT_EQ(timeText.text, time);
  const Rgb inside = atElement(shown, {-0.25f, -0.05f});
  EXPECT_LT(inside.r + inside.g + inside.b, 180) << inside;
}

// The first ride's introduction of track 1, one picture per shot kept for people to look at:
// each shot shows the world (many colours, not a plain sky or a black screen).
TEST_F(WindowedRace, TheIntroductionFilmsTheTrackShotByShot) {
  HeadlessDriver driver(game->engine(), WindowedGame::kFixedFrameSeconds);
  const CutSceneDirector* director = nullptr;
  ASSERT_TRUE(driver.runUntil(
      [&] {
        const CutSceneCheck* set = scene().findObjectOfType<CutSceneCheck>();
        director = set ? set->object().getComponent<CutSceneDirector>() : nullptr;
        return director != nullptr;
      },
      5.0f));
  float shotStart = 0.0f;
  for (size_t shot = 0; shot < director->shots.size(); ++shot) {
    const float middle = shotStart + director->shots[shot].seconds * 0.6f;
    ASSERT_TRUE(driver.runUntil([&] { return director->elapsed() >= middle; }, 60.0f));
    game->runner().runFrames(2, WindowedGame::kFixedFrameSeconds);
    capture("introduction_shot_" + std::to_string(shot + 1) + ".png");
    std::set<int> colours;
    const std::vector<uint8_t>& picture = frame.pixels();
    for (size_t i = 0; i + 3 < picture.size(); i += 4 * 97) {
      colours.insert((picture[i] / 16) << 8 | (picture[i + 1] / 16) << 4 | picture[i + 2] / 16);
    }
    EXPECT_GT(colours.size(), 40u) << director->shots[shot].name;
    shotStart += director->shots[shot].seconds;
  }
}

TEST_F(WindowedRace, ThePauseButtonShowsThePausePanel) {
  ASSERT_TRUE(game->skipToGo());
  game->runner().runFrames(20, WindowedGame::kFixedFrameSeconds);
  scene().find("PauseButton")->getComponent<Button>()->click();
  game->runner().runFrames(3, WindowedGame::kFixedFrameSeconds);
  capture("pause_screenshot.png");
  EXPECT_TRUE(scene().find("Pause_Panel"));
  EXPECT_FLOAT_EQ(game->engine().time().timeScale(), 0.0f);
  const Rgb inside = atElement("Pause_Panel", {-0.3f, 0.3f});
  EXPECT_LT(inside.r + inside.g + inside.b, 180) << inside;
}

}  // namespace
}  // namespace dg
