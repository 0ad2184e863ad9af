#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "support/DemoScene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

struct Rgb {
  int r, g, b;
  int distance(const Rgb& o) const {
    return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
  }
};

// Opens a real window: on the virtual X server when there is one, else SDL's offscreen driver.
class WindowTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine().scenes().registerScene(testing::DemoScene::kName, testing::DemoScene::build);
    ASSERT_TRUE(engine().scenes().loadScene(testing::DemoScene::kName));
  }

  // A silent window; screenshots leave pausing on focus loss off, as the screenshot mode does.
  void open(bool pauseWhenUnfocused) {
    RunSettings settings;
    settings.sound = false;
    settings.pauseWhenUnfocused = pauseWhenUnfocused;
    std::string error;
    ASSERT_TRUE(runner.open(settings, error)) << error;
  }

  // Pixel (x, y) with y measured from the bottom, as the engine measures.
  Rgb at(const std::vector<uint8_t>& picture, int x, int y) {
    const int w = runner.window().pixelWidth(), h = runner.window().pixelHeight();
    const size_t i =
        (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {picture[i], picture[i + 1], picture[i + 2]};
  }

  WindowedRunner runner{engine()};
};

TEST_F(WindowTest, DemoScreenshotShowsSkyGroundObjectAndButton) {
  open(false);
  runner.runFrames(30, 1.0f / 60.0f);
  const std::vector<uint8_t> picture = runner.capture();
  const int w = runner.window().pixelWidth(), h = runner.window().pixelHeight();
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  std::string error;
  EXPECT_TRUE(PngFile::write("demo_screenshot.png", w, h, picture, error)) << error;

  const Rgb sky = at(picture, w / 2, h - 20);
  EXPECT_GT(sky.b, sky.r + 40) << "the top of the picture is sky blue";

  const Rgb ground = at(picture, w / 2, h / 4);
  EXPECT_GT(ground.distance(sky), 120);
  EXPECT_GT(ground.r, ground.b) << "sandy ground below the box";

  // Far ground beyond the sun's shadow map fades into the fog, with no shadow smeared on it.
  const Rgb farGround = at(picture, w * 85 / 100, h * 60 / 100);
  EXPECT_GT(farGround.r + farGround.g + farGround.b, 3 * 190);

  const Camera& camera = *Camera::main(scene());
  const Vec3 boxCentre = scene().find("DemoBox")->node().position();
  const Vec3 onScreen =
      CameraView::of(camera, camera.node().localToWorld(), w, h).worldToScreen(boxCentre);
  const Rgb box = at(picture, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
  EXPECT_GT(box.r, box.g + 60) << "the red box in the middle";
  EXPECT_GT(box.distance(sky), 150);
  EXPECT_GT(box.distance(ground), 100);

  // The left end of the PLAY button, clear of its label.
  const Canvas& canvas = *scene().find("DemoCanvas")->getComponent<Canvas>();
  const float scale = canvas.scaleFactor({1280, 720});
  const Rect button = scene()
                          .find("PLAYButton")
                          ->getComponent<RectTransform>()
                          ->canvasRect(canvas.size({1280, 720}));
  const Rgb orange = at(picture, static_cast<int>((button.x + 40) * scale),
                        static_cast<int>(button.center().y * scale));
  EXPECT_GT(orange.distance(sky), 150);
  EXPECT_GT(orange.r, 200);
  EXPECT_LT(orange.b, 80);
}

// How much neighbouring pixels differ across a band of rows: fine detail, which a view drawn
// at a lower resolution and stretched loses.
long detailIn(const std::vector<uint8_t>& picture, int width, int fromRow, int toRow) {
  long sum = 0;
  for (int y = fromRow; y < toRow; ++y) {
    for (int x = 1; x < width; ++x) {
      const size_t i =
          (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      sum += std::abs(picture[i] - picture[i - 4]) + std::abs(picture[i + 1] - picture[i - 3]);
    }
  }
  return sum;
}

TEST_F(WindowTest, ALowerDrawingResolutionStretchesTheViewOverTheWholeWindow) {
  open(false);
  runner.runFrames(10, 1.0f / 60.0f);
  const std::vector<uint8_t> sharp = runner.capture();
  EXPECT_EQ(runner.renderer().stats().viewWidth, 1280);

  Application& app = engine().application();
  app.setDrawingResolution(320, 180);
  runner.runFrames(2, 1.0f / 60.0f);
  const std::vector<uint8_t> soft = runner.capture();
  EXPECT_EQ(runner.renderer().stats().viewWidth, 320);
  EXPECT_EQ(runner.renderer().stats().viewHeight, 180);
  EXPECT_EQ(runner.window().pixelWidth(), 1280) << "the window keeps its size";
  ASSERT_EQ(soft.size(), sharp.size());

  // The same picture, filling the window: sky, ground and box where they were...
  const std::vector<uint8_t>* pictures[] = {&sharp, &soft};
  Rgb seen[2][3];
  for (int p = 0; p < 2; ++p) {
    const std::vector<uint8_t>& picture = *pictures[p];
    seen[p][0] = at(picture, 640, 700);
    seen[p][1] = at(picture, 640, 180);
    seen[p][2] = at(picture, 1200, 40);
  }
  for (int i = 0; i < 3; ++i) EXPECT_LT(seen[0][i].distance(seen[1][i]), 60) << "point " << i;
  // ...with softer edges on the chequered ground, between the boxes and the buttons (which
  // are drawn at the window's own resolution).
  EXPECT_LT(detailIn(soft, 1280, 430, 560), detailIn(sharp, 1280, 430, 560) * 85 / 100);

  app.setDrawingResolution(0, 0);
  runner.runFrames(1, 1.0f / 60.0f);
  runner.capture();
  EXPECT_EQ(runner.renderer().stats().viewWidth, 1280);
}

// Once a texture is on the card its pixels leave the processor; painting it again puts the new
// picture on the card, and the glyphs of the interface's text stay editable.
TEST_F(WindowTest, UploadedTexturesKeepNoPixelsOnTheProcessor) {
  open(false);
  const TexturePtr sand =
      scene().find("Ground")->getComponent<MeshRenderer>()->material->mainTexture;
  ASSERT_TRUE(sand && sand->hasPixels());
  runner.runFrames(3, 1.0f / 60.0f);
  EXPECT_FALSE(sand->hasPixels()) << "the sand picture was uploaded and let go";
  EXPECT_TRUE(sand->pixels().empty());

  const int w = runner.window().pixelWidth(), h = runner.window().pixelHeight();
  const Rgb before = at(runner.capture(), w / 2, h / 4);
  sand->fill(Color::rgb8(20, 40, 230));
  runner.runFrames(2, 1.0f / 60.0f);
  const Rgb after = at(runner.capture(), w / 2, h / 4);
  EXPECT_GT(after.b, after.r + 60) << "the repainted ground is drawn blue";
  EXPECT_GT(after.distance(before), 100);
  EXPECT_FALSE(sand->hasPixels()) << "and let go again";

  const TexturePtr glyphs = FontLibrary::shared().glyphTexture();
  ASSERT_TRUE(glyphs);
  EXPECT_EQ(glyphs->format(), TextureFormat::Alpha8) << "one byte a glyph pixel";
  EXPECT_TRUE(glyphs->hasPixels()) << "the glyph picture grows as text is drawn";
}

// Posts a window event as the window system would.
void postWindowEvent(Uint32 windowId, Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId;
  e.window.event = event;
  SDL_PushEvent(&e);
}

TEST_F(WindowTest, FocusPausesResolutionFollowsAndClosingQuits) {
  open(true);
  Application& app = engine().application();
  runner.runFrames(10, 0.02f);  // the window system's own events at opening come first

  postWindowEvent(runner.window().id(), SDL_WINDOWEVENT_FOCUS_LOST);
  runner.runFrames(1, 0.02f);
  EXPECT_TRUE(app.paused());
  postWindowEvent(runner.window().id(), SDL_WINDOWEVENT_FOCUS_GAINED);
  runner.runFrames(1, 0.02f);
  EXPECT_FALSE(app.paused());

  app.setResolution(1024, 576, false);
  runner.runFrames(3, 0.02f);
  EXPECT_EQ(app.screenWidth(), runner.window().pixelWidth());
  EXPECT_EQ(app.screenWidth(), 1024);
  EXPECT_EQ(app.screenHeight(), 576);

  app.setSleepTimeout(Application::kNeverSleep);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  runner.run();  // returns at once: the window was closed
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace dg
