#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"

namespace dg {
namespace {

// Counts what happens to a button.
struct Watch {
  int presses = 0, releases = 0, clicks = 0;
  explicit Watch(Button& b) {
    b.onPress.add([this] { ++presses; });
    b.onRelease.add([this] { ++releases; });
    b.onClick.add([this] { ++clicks; });
  }
};

class PointerRoutingTest : public testing::UiFixture {};

TEST_F(PointerRoutingTest, AnchoredButtonIsHitWhereItIsDrawnAtEverySize) {
  // Bottom-right corner, 40 canvas units in from both edges.
  Button& b = ui.button(canvas.node(), "GO", Place::at({1, 0}, {-40, 40}, {300, 150}));
  Watch w(b);
  struct Case {
    int width, height;
    Vec2 point;
    bool hits;
  } cases[] = {
      // 1280x720: scale 2/3, the button spans x 1053..1253, y 27..127 pixels.
      {1280, 720, {1150, 75}, true},
      {1280, 720, {1040, 75}, false},
      {1280, 720, {1150, 135}, false},
      // 2400x1080 (a phone): scale sqrt(1.25), x 2020..2355, y 45..212.
      {2400, 1080, {2200, 120}, true},
      {2400, 1080, {2010, 120}, false},
      {2400, 1080, {2365, 120}, false},
  };
  int expectedClicks = 0;
  for (const Case& c : cases) {
    screen(c.width, c.height);
    tap(c.point);
    if (c.hits) ++expectedClicks;
    EXPECT_EQ(w.clicks, expectedClicks)
        << c.width << "x" << c.height << " at " << c.point.x << "," << c.point.y;
  }
}

// A release that takes the button's scene away at once (it loads another scene outside a
// frame, so the old scene goes there and then) frees the button before its click would run:
// no click reaches the freed button.
TEST_F(PointerRoutingTest, AButtonFreedByItsOwnReleaseGetsNoClick) {
  Button& b = ui.button(canvas.node(), "LEAVE", Place::centred({300, 150}));
  step();
  engine().scenes().registerScene("Other", [](Scene&) {});
  int clicks = 0;
  b.onRelease.add([this] { engine().scenes().loadScene("Other"); });
  b.onClick.add([&clicks] { ++clicks; });
  const Ref<Button> button = b;
  b.press();
  b.release(true);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Other");
  EXPECT_FALSE(button) << "the button went with its scene";
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, TwoFingersHoldTwoButtonsAtOnce) {
  Button& steer = ui.button(canvas.node(), "LEFT", Place::at({0, 0}, {40, 40}, {300, 300}));
  Button& throttle = ui.button(canvas.node(), "GAS", Place::at({1, 0}, {-40, 40}, {300, 300}));
  Watch s(steer), t(throttle);
  in.touchDown(0, {100, 100});
  step();
  in.touchDown(1, {1180, 100});
  step(3);
  EXPECT_TRUE(steer.held());
  EXPECT_TRUE(throttle.held());
  in.touchMove(0, {120, 110});  // a wobbling thumb stays on its button
  in.touchUp(1, {1180, 100});
  step();
  EXPECT_TRUE(steer.held());
  EXPECT_FALSE(throttle.held());
  EXPECT_EQ(t.clicks, 1);
  in.touchUp(0, {600, 400});  // slid off before lifting: released, no click
  step();
  EXPECT_FALSE(steer.held());
  EXPECT_EQ(s.releases, 1);
  EXPECT_EQ(s.clicks, 0);
}

TEST_F(PointerRoutingTest, TopmostTargetTakesThePressAndBlockedOnesIgnoreIt) {
  const Place spot = Place::centred({400, 200});
  Button& below = ui.button(canvas.node(), "BELOW", spot);
  Button& above = ui.button(canvas.node(), "ABOVE", spot);
  Watch b(below), a(above);
  const Vec2 centre{640, 360};
  tap(centre);
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 0);

  above.interactable = false;  // still covers the one below, but does nothing
  tap(centre);
  EXPECT_EQ(a.presses, 1);
  EXPECT_EQ(b.presses, 0);

  above.object().setActive(false);  // inactive objects are not hit at all
  tap(centre);
  EXPECT_EQ(b.clicks, 1);

  // A canvas of higher sorting order is on top; once lowered below, it is underneath.
  SceneObject& popup = ui.canvas("Popup", 5);
  Button& modal = ui.button(popup.node(), "OK", spot);
  Watch m(modal);
  tap(centre);
  EXPECT_EQ(m.clicks, 1);
  EXPECT_EQ(b.clicks, 1);
  popup.getComponent<Canvas>()->sortingOrder = -1;
  tap(centre);
  EXPECT_EQ(b.clicks, 2);
}

TEST_F(PointerRoutingTest, NodeScaleShrinksTheHitArea) {
  Button& b = ui.button(canvas.node(), "SMALL", Place::centred({400, 400}));
  b.node().setLocalScale({0.5f, 0.5f, 1});
  Watch w(b);
  // Unscaled it would cover 640 +- 133 pixels; scaled by half, 640 +- 67.
  tap({640 + 100, 360});
  EXPECT_EQ(w.clicks, 0);
  tap({640 + 50, 360});
  EXPECT_EQ(w.clicks, 1);
}

TEST_F(PointerRoutingTest, SliderFollowsTheDraggingPointer) {
  Slider& s = ui.slider(canvas.node(), "Music", Place::centred({900, 60}), 0, 10, 0);
  std::vector<float> seen;
  s.onValueChanged.add([&](float v) { seen.push_back(v); });
  // 900 canvas units are 600 pixels, from x 340 to 940.
  in.setMousePosition({340 + 150, 360});
  in.setMouseButton(0, true);
  step();
  EXPECT_NEAR(s.value(), 2.5f, 0.05f);
  in.setMousePosition({340 + 450, 370});
  step();
  EXPECT_NEAR(s.value(), 7.5f, 0.05f);
  in.setMousePosition({1200, 360});  // past the end: held at the maximum
  step();
  EXPECT_EQ(s.value(), 10.0f);
  in.setMouseButton(0, false);
  step();
  in.setMousePosition({340, 360});  // moving after release does nothing
  step();
  EXPECT_EQ(s.value(), 10.0f);
  EXPECT_EQ(seen.size(), 3u);
  // The fill spans to the value and the handle sits on it.
  EXPECT_EQ(s.fillRect->anchorMax.x, 1.0f);
  EXPECT_EQ(s.handleRect->anchorMin.x, 1.0f);
}

}  // namespace
}  // namespace dg
