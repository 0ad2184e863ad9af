// The game in a real window (the virtual X server when there is one, else SDL's offscreen
// driver): race level 1 drawn after GO shows the track, the player's bike and the riding
// buttons, each told apart from the sky's colour as the picture shows it; the end of a ride
// shows its place and time. The pictures are kept in the build folder for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/data/DataDirectory.h"
#include "content/hud/RideResultPanel.h"
#include "launch/HeadlessRide.h"
#include "launch/WindowedGame.h"
#include "levelrun/GameManager.h"
#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

struct Rgb {
  int r, g, b;
  int distance(const Rgb& o) const {
    return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
  }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class WindowedRace : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
    const std::filesystem::path dir = state.profileDir();
    LaunchOptions options;
    options.profileDir = dir.string();
    // As a screenshot run: silent, and it never pauses when the window loses focus.
    options.screenshot = (dir / "unused.png").string();
    game = std::make_unique<WindowedGame>(options);
    std::string error;
    ASSERT_TRUE(game->open(error)) << error;
    ASSERT_TRUE(game->startRide(error)) << error;
  }
  void TearDown() override { game.reset(); }

  Scene& scene() { return game->engine().scenes().activeScene(); }
  int width() { return game->runner().window().pixelWidth(); }
  int height() { return game->runner().window().pixelHeight(); }

  void capture(const std::string& keepAs) {
    picture = game->runner().capture();
    std::string error;
    EXPECT_TRUE(PngFile::write(keepAs, width(), height(), picture, error)) << error;
  }
  // Pixel (x, y) with y measured from the bottom, as the engine measures; a point outside the
  // picture fails the test (and reads black).
  Rgb at(float x, float y) {
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(width()) &&
          y < static_cast<float>(height()))) {
      ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the " << width() << " x "
                    << height() << " picture";
      return {0, 0, 0};
    }
    const size_t i =
        (static_cast<size_t>(height() - 1 - static_cast<int>(y)) * static_cast<size_t>(width()) +
         static_cast<size_t>(x)) *
        4;
    return {picture[i], picture[i + 1], picture[i + 2]};
  }
  // Where a world point is drawn by the riding camera.
  Rgb atWorld(const Vec3& point) {
    const Camera& camera = *Camera::main(scene());
    const Vec3 p = CameraView::of(camera, camera.node().localToWorld(), width(), height())
                       .worldToScreen(point);
    EXPECT_GT(p.z, 0.0f) << "in front of the camera";
    return at(p.x, p.y);
  }
  // The centre of an interface element in pixels, moved by a fraction of its size.
  Rgb atElement(const std::string& name, Vec2 offset = {}) {
    const SceneObject* element = scene().find(name);
    EXPECT_NE(element, nullptr) << name;
    const Canvas& canvas = *scene().find("GamePlay_Canvas")->getComponent<Canvas>();
    const Vec2 screen{static_cast<float>(width()), static_cast<float>(height())};
    const Rect r = element->getComponent<RectTransform>()->canvasRect(canvas.size(screen));
    const float scale = canvas.scaleFactor(screen);
    return at((r.center().x + offset.x * r.width) * scale,
              (r.center().y + offset.y * r.height) * scale);
  }

  testing::FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<WindowedGame> game;
  std::vector<uint8_t> picture;
};

TEST_F(WindowedRace, ARaceShowsTheTrackTheBikeAndTheRidingButtons) {
  ASSERT_TRUE(game->skipToGo());
  game->runner().runFrames(90, WindowedGame::kFixedFrameSeconds);  // past the GO sign
  capture("race_screenshot.png");
  ASSERT_EQ(width(), 1280);
  ASSERT_EQ(height(), 720);

  const Node& bike = *GameManager::Instance->Player_Bikes_OBJ[0].PlayerBike_Transform;
  // Some 5 degrees above the horizon, ahead and to the right: between the rear-view mirror at
  // the top centre and the mini-map at the top right, below the top of the picture.
  const Vec3 ahead = bike.forward() * 1000.0f + bike.right() * 500.0f;
  const Rgb sky = atWorld(bike.position() + Vec3(ahead.x, 100.0f, ahead.z));
  EXPECT_GT(sky.b, sky.r) << sky << ": the sky is drawn where the camera looks up";

  const Rgb road = atWorld(bike.position() + bike.forward() * 14.0f);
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

TEST_F(WindowedRace, TheEndOfARideShowsItsPlaceAndTime) {
  game->addAutopilot();
  ASSERT_TRUE(game->skipToGo());
  const RideReport report = game->ride().run();
  ASSERT_EQ(report.ended, RideEnd::PlayerFinished);
  game->runner().runFrames(5, WindowedGame::kFixedFrameSeconds);
  capture("race_finish_screenshot.png");

  const PositionManager& standings = *PositionManager::Instance;
  const SceneObject& panel = *scene().find("LevelComplete_Panel");
  ASSERT_TRUE(panel.activeInHierarchy());
  EXPECT_EQ(scene().find("GamePlay_Panel"), nullptr) << "the riding panel makes way";
  const RideResultPanel& result = *scene().find("GamePlay_Canvas")->getComponent<RideResultPanel>();
  EXPECT_EQ(result.placeText->text, std::to_string(standings.FinalPosition) + "/4");
  const int seconds = static_cast<int>(standings.FinalTime);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(result.timeText->text, time);
  // The panel is drawn: dark behind its words.
  const Rgb inside = atElement("LevelComplete_Panel", {0.4f, 0.0f});
  EXPECT_LT(inside.r + inside.g + inside.b, 180) << inside;
}

}  // namespace
}  // namespace dg
