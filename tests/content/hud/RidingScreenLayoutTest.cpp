// Where the riding screen puts things at a 16:9 and a 20:9 window: every control and gauge on
// the screen and clear of the others, the mini-map and mirror views inside their frames, and
// the pointer reaching each button where it is drawn.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RidingScreenFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/UiAdCards.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "riding/BikeControl.h"

namespace dg {
namespace {

const char* const kButtons[] = {"ThrottleButton", "BrakeButton", "LeftButton",
                                "RightButton",    "BoostButton", "HandBrakeButton"};
// The buttons again, plus the gauges and frames; the failure messages index this array in step
// with the measured rectangles, so the order of both must stay the same.
const char* const kElements[] = {"ThrottleButton", "BrakeButton",     "LeftButton",  "RightButton",
                                 "BoostButton",    "HandBrakeButton", "Speedometer", "StandingsBox",
                                 "RearViewFrame",  "MiniMapImage"};

// Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x = 100
// is clear of one starting at x = 100.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class RidingScreenLayout : public testing::RidingScreenFixture,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running on a level that did not load.
    ASSERT_TRUE(load());
    engine().input().setTouchScreen(true);  // laid out for thumbs on a touch screen
    setScreen(GetParam().first, GetParam().second);
    // The touch setting and window size change after the level is loaded, so frames are run before
    // anything is measured.
    step(2);
  }
  Rect screen() const {
    return {0, 0, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
  }
};

TEST_P(RidingScreenLayout, EveryElementIsOnTheScreenAndClearOfTheOthers) {
  const Rect whole = screen();
  std::vector<Rect> rects;
  for (const char* name : kElements) {
    const Rect r = onScreen(name);
    EXPECT_GE(r.x, 0.0f) << name;
    EXPECT_GE(r.y, 0.0f) << name;
    EXPECT_LE(r.xMax(), whole.width) << name;
    EXPECT_LE(r.yMax(), whole.height) << name;
    rects.push_back(r);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    // Starting at i + 1 compares each pair once and no element with itself: 45 pairs for the ten
    // elements.
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(overlaps(rects[i], rects[j])) << kElements[i] << " and " << kElements[j];
    }
  }
}

// The ad banner's strip stays over the top of the screen during a ride: nothing of the riding
// screen lies under it.
TEST_P(RidingScreenLayout, NothingLiesUnderTheTopBanner) {
  const Canvas& canvas = *object("GamePlay_Canvas").getComponent<Canvas>();
  const Vec2 size{static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
  // The strip's height is in canvas units and y grows upwards, so its lower edge is the window
  // height less the scaled strip. With a strip of 100 units at a scale of 1.5, a 720 pixel window
  // would leave 570 pixels below it.
  const float bannerBottom = size.y - UiAdCards::kStripHeight * canvas.scaleFactor(size);
  std::vector<std::string> names(std::begin(kElements), std::end(kElements));
  // These two are held to the banner rule only; the overlap test does not cover them.
  names.insert(names.end(), {"PauseButton", "HurdleHealthPanel"});
  for (const std::string& name : names) EXPECT_LE(onScreen(name).yMax(), bannerBottom) << name;
}

TEST_P(RidingScreenLayout, TheMapAndMirrorViewsSitInsideTheirFrames) {
  const Rect whole = screen();
  const std::pair<const char*, const char*> views[] = {{"MiniMapCamera", "MiniMapImage"},
                                                       {"BackCamera", "RearViewFrame"}};
  for (const auto& [cameraName, frameName] : views) {
    const Camera& camera = *object(cameraName).getComponent<Camera>();
    EXPECT_TRUE(camera.isActiveAndEnabled()) << cameraName << " draws while riding";
    const Rect v = camera.viewport, frame = onScreen(frameName);
    // A viewport is given in fractions of the window, a frame in pixels: a width of 0.25 is 320
    // pixels in a 1280 pixel window.
    const Rect pixels{v.x * whole.width, v.y * whole.height, v.width * whole.width,
                      v.height * whole.height};
    // Strict on all four sides, so some of the frame stays visible around the view.
    EXPECT_GT(pixels.x, frame.x) << cameraName;
    EXPECT_GT(pixels.y, frame.y) << cameraName;
    EXPECT_LT(pixels.xMax(), frame.xMax()) << cameraName;
    EXPECT_LT(pixels.yMax(), frame.yMax()) << cameraName;
    // Being inside is not enough, as a tiny view would pass: in a frame 200 pixels wide the view
    // must be wider than 180.
    EXPECT_GT(pixels.width, frame.width * 0.9f) << cameraName << " fills its frame";
    EXPECT_GT(pixels.height, frame.height * 0.9f) << cameraName << " fills its frame";
  }
  const Rect map = object("MiniMapCamera").getComponent<Camera>()->viewport;
  // Equal fractions would not be square in a wide window. At 1280x720, a view of 180 by 180 pixels
  // is 0.140625 of the width but 0.25 of the height.
  EXPECT_NEAR(map.width * whole.width, map.height * whole.height, 1.0f) << "the map stays square";
}

TEST_P(RidingScreenLayout, TheMouseHoldsEachButtonWhereItIsDrawn) {
  Input& in = engine().input();
  for (const char* name : kButtons) {
    SCOPED_TRACE(name);
    const Button& button = *object(name).getComponent<Button>();
    // The pointer is placed before the press, so the press begins on this button; the step after
    // the release clears it before the next button is tried.
    in.setMousePosition(onScreen(name).center());
    in.setMouseButton(0, true);
    step();
    EXPECT_TRUE(button.held());
    in.setMouseButton(0, false);
    step();
    EXPECT_FALSE(button.held());
  }
  // Two fingers at once: throttle and steering together.
  in.touchDown(1, onScreen("ThrottleButton").center());
  // The finger numbers keep the two touches apart, so one can be lifted while the other stays
  // down.
  in.touchDown(2, onScreen("LeftButton").center());
  step();
  EXPECT_EQ(bike().accelFwd, 1.0f);
  EXPECT_EQ(bike().steerAmount, -1.0f);
  in.touchUp(2, onScreen("LeftButton").center());
  step();
  // Lifting the steering finger must centre the steering without letting go of the throttle.
  EXPECT_EQ(bike().accelFwd, 1.0f);
  EXPECT_EQ(bike().steerAmount, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RidingScreenLayout,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)),
                         [](const auto& info) {
                           // Names each run by its window size, such as 1280x720, using only
                           // letters and digits, as the test framework requires of parameter
                           // names.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace dg
