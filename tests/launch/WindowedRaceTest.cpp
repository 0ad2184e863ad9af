// The game in a real window (the virtual X server when there is one, else SDL's offscreen
// driver): race level 1 drawn after GO shows the track, the player's bike and the riding
// buttons, each told apart from the sky's colour as the picture shows it; the end of a ride
// shows its place and time. Each world point is sampled only where the riding camera's own
// picture shows it: not under the rear-view mirror, the map or an interface element, and not
// behind a bike, so what a sample shows does not hang on where the riders happen to be. The
// pictures are kept in the build folder for people to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "support/FreshRideState.h"
#include "support/WindowShot.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

using testing::Rgb;

// Ten seconds: time enough for the computer riders to ride clear of the player's bike.
constexpr int kFramesForAClearView = 600;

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
  // Where the riding camera draws a world point: pixels from the bottom left, and depth.
  Vec3 toScreen(const Vec3& point) {
    const Camera& camera = *Camera::main(scene());
    return CameraView::of(camera, camera.node().localToWorld(), width(), height())
        .worldToScreen(point);
  }
  Rgb atWorld(const Vec3& point) {
    const Vec3 p = toScreen(point);
    EXPECT_GT(p.z, 0.0f) << "in front of the camera";
    return frame.at(p.x, p.y);
  }

  std::vector<const Node*> bikes() {
    std::vector<const Node*> all{&*GameManager::Instance->Player_Bikes_OBJ[0].PlayerBike_Transform};
    for (const AIBIKES_CLASS& rider : GameManager::Instance->Ai_Bikes_OBJ) {
      if (rider.AI_Bike->activeInHierarchy()) all.push_back(&*rider.AIBike_Transform);
    }
    return all;
  }
  // Whether a bike and its rider, nearer to the camera than `depth`, may be drawn over the
  // pixel: it lies within the screen box of the bike's corners.
  bool behindABike(const Vec3& p, float depth, const Node* except = nullptr) {
    for (const Node* bike : bikes()) {
      if (bike == except) continue;
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f, nearest = 1e9f;
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.2f, 2.1f})
          for (float z : {-1.1f, 1.1f}) {
            const Vec3 corner = toScreen(bike->transformPoint({x, y, z}));
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
            nearest = std::min(nearest, corner.z);
          }
      if (nearest < depth && p.x >= left && p.x <= right && p.y >= bottom && p.y <= top)
        return true;
    }
    return false;
  }
  // Whether the riding camera's own picture shows at the pixel: no later camera draws there
  // (the rear-view mirror, the map) and no shown element of the riding panel covers it.
  bool uncovered(const Vec3& p) {
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= width() || p.y >= height()) return false;
    const Camera& riding = *Camera::main(scene());
    const Vec2 normalised{p.x / width(), p.y / height()};
    for (const Camera* camera : scene().findObjectsOfType<Camera>()) {
      if (camera != &riding && camera->isActiveAndEnabled() && camera->depth > riding.depth &&
          camera->viewport.contains(normalised))
        return false;
    }
    const SceneObject& panel = *scene().find("GamePlay_Canvas");
    const Canvas& canvas = *panel.getComponent<Canvas>();
    const Vec2 screen{static_cast<float>(width()), static_cast<float>(height())};
    const float scale = canvas.scaleFactor(screen);
    for (const Graphic* g : panel.getComponentsInChildren<Graphic>()) {
      if (!g->isActiveAndEnabled() || g->drawnColor().a < 0.05f) continue;
      const Rect r = g->getComponent<RectTransform>()->canvasRect(canvas.size(screen));
      if (Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale}.contains({p.x, p.y}))
        return false;
    }
    return true;
  }

  // A point of the sky far ahead of the bike, 11 to 17 degrees up, turned aside as far as it
  // takes to be seen.
  std::optional<Vec3> openSkyAhead(const Node& bike) {
    const Vec3 ahead = Vec3(bike.forward().x, 0.0f, bike.forward().z).normalized() * 1000.0f;
    for (float height : {200.0f, 300.0f}) {
      for (float turn : {0.0f, -12.0f, 12.0f, -24.0f, 24.0f, -36.0f, 36.0f}) {
        const Vec3 point =
            bike.position() + Quat::angleAxis(turn, Vec3::up()) * ahead + Vec3(0.0f, height, 0.0f);
        if (uncovered(toScreen(point))) return point;
      }
    }
    return std::nullopt;
  }
  // The road's surface below a point, if the point lies over the road.
  std::optional<Vec3> roadBelow(const Vec3& point) {
    RaycastHit hit;
    if (!scene().system<PhysicsWorld>().raycast(point + Vec3(0.0f, 10.0f, 0.0f), Vec3::down(), hit,
                                                30.0f) ||
        !hit.object || !hit.object->name().starts_with("Road_"))
      return std::nullopt;
    return hit.point;
  }
  // A point of the road 20 to 30 m ahead of the bike, past either side of the rider's back,
  // with no computer rider within 3 m of it and none, nor the player's rider, in front of it.
  std::optional<Vec3> clearRoadAhead(const Node& bike) {
    for (float ahead = 30.0f; ahead > 19.0f; ahead -= 1.0f) {
      for (float side : {-1.5f, 1.5f, -3.0f, 3.0f, -4.5f, 4.5f}) {
        const std::optional<Vec3> road =
            roadBelow(bike.position() + bike.forward() * ahead + bike.right() * side);
        if (!road) continue;
        const Vec3 point = *road;
        bool clear = true;
        for (const Node* rider : bikes()) {
          if (rider != &bike && (rider->position() - point).magnitude() < 3.0f) clear = false;
        }
        const Vec3 p = toScreen(point);
        if (clear && uncovered(p) && !behindABike(p, p.z)) return point;
      }
    }
    return std::nullopt;
  }
  // A point of the player's rider that no other bike hides.
  std::optional<Vec3> seenRider(const Node& bike) {
    for (float up : {1.0f, 1.3f, 0.7f, 1.6f}) {
      const Vec3 point = bike.position() + Vec3(0.0f, up, 0.0f);
      const Vec3 p = toScreen(point);
      if (uncovered(p) && !behindABike(p, p.z, &bike)) return point;
    }
    return std::nullopt;
  }
  bool clearView(const Node& bike) {
    return openSkyAhead(bike) && clearRoadAhead(bike) && seenRider(bike);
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
  ASSERT_EQ(width(), 1280);
  ASSERT_EQ(height(), 720);
  // Right after GO the computer riders are still around the player's bike, one of them
  // perhaps between it and the camera: the picture waits for the view to clear.
  const Node& bike = *GameManager::Instance->Player_Bikes_OBJ[0].PlayerBike_Transform;
  for (int frame = 0; frame < kFramesForAClearView && !clearView(bike); ++frame) {
    game->runner().runFrames(1, WindowedGame::kFixedFrameSeconds);
  }
  capture("race_screenshot.png");
  ASSERT_TRUE(clearView(bike)) << "a computer rider still stands in the view";

  const Rgb sky = atWorld(*openSkyAhead(bike));
  EXPECT_GT(sky.b, sky.r) << sky << ": the sky is drawn where the camera looks up";

  const Rgb road = atWorld(*clearRoadAhead(bike));
  EXPECT_GT(road.distance(sky), 120) << "the track ahead " << road << " against the sky " << sky;
  const Rgb rider = atWorld(*seenRider(bike));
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
