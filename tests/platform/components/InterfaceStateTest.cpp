/*
 * Exercises the state and arithmetic of the interface components: rectangle layout, canvas
 * scaling, button events, slider values, image fill and text entry. No test steps a frame; each
 * calls a component directly and reads the result at once, so these changes must take effect
 * within the call itself.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class InterfaceStateTest : public testing::EngineFixture {};

TEST_F(InterfaceStateTest, AnchorsPlaceChildrenInCanvasUnits) {
  SceneObject& canvasObject = scene().createObject("Canvas");
  canvasObject.addComponent<Canvas>();
  canvasObject.addComponent<RectTransform>();
  SceneObject& panel = scene().createObject("Panel", &canvasObject.node());
  panel.addComponent<RectTransform>().stretch(100, 50, 100, 50);
  SceneObject& button = scene().createObject("Button", &panel.node());
  auto& r = button.addComponent<RectTransform>();
  r.place({1, 0}, {-20, 20}, {200, 100});
  r.pivot = {1, 0};
  const Vec2 canvas{1920, 1080};
  // Insets of 100 at the sides and 50 at top and bottom leave 1920 - 200 = 1720 by 1080 - 100 =
  // 980.
  EXPECT_EQ(panel.getComponent<RectTransform>()->canvasRect(canvas), Rect(100, 50, 1720, 980));
  // The anchor is the panel's corner at x = 1820, y = 50. The offset moves it to 1800, 70, and
  // since the pivot is that same corner of the button, its left edge lies 200 further left, at
  // 1600.
  EXPECT_EQ(r.canvasRect(canvas), Rect(1600, 70, 200, 100));
}

TEST_F(InterfaceStateTest, CanvasScalesFromTheReferenceResolution) {
  Canvas& c = scene().createObject("C").addComponent<Canvas>();
  EXPECT_NEAR(c.scaleFactor({1920, 1080}), 1.0f, 1e-5f);
  // Both axes shrink by the same two thirds, so the result does not depend on how width and height
  // are weighted.
  EXPECT_NEAR(c.scaleFactor({1280, 720}), 2.0f / 3.0f, 1e-5f);
  c.matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(c.size({2400, 1080}).y, 1080.0f, 1e-3f);
}

TEST_F(InterfaceStateTest, ButtonsIgnoreEverythingWhenNotInteractable) {
  Button& b = scene().createObject("B").addComponent<Button>();
  int clicks = 0, presses = 0, releases = 0;
  b.onClick.add([&] { ++clicks; });
  b.onPress.add([&] { ++presses; });
  b.onRelease.add([&] { ++releases; });
  b.press();
  EXPECT_TRUE(b.held());
  b.release(false);  // released away from the button: no click
  b.press();
  b.release();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(clicks, 1);
  // From here neither press() nor click() may reach a handler, so the counts stay as they were.
  b.interactable = false;
  b.press();
  b.click();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceStateTest, SliderClampsRoundsAndReportsChanges) {
  Slider& s = scene().createObject("S").addComponent<Slider>();
  s.maxValue = 10.0f;
  s.wholeNumbers = true;
  std::vector<float> seen;
  s.onValueChanged.add([&](float v) { seen.push_back(v); });
  // Rounding comes before the comparison with the old value: 3.4 is reported as 3, 42 is clamped
  // to 10, and half of the range gives 5.
  s.setValue(3.4f);
  s.setValue(3.2f);  // rounds to the same value: no report
  s.setValue(42.0f);
  s.setNormalizedValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{3.0f, 10.0f, 5.0f}));
}

TEST_F(InterfaceStateTest, ImageFillAndInputFieldLimits) {
  Image& img = scene().createObject("I").addComponent<Image>();
  img.setFillAmount(1.005f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  InputField& f = scene().createObject("F").addComponent<InputField>();
  f.characterLimit = 4;
  std::string ended;
  f.onEndEdit.add([&](const std::string& t) { ended = t; });
  f.typeText("ignored");  // not focused yet
  f.focus();
  f.typeText("Zoë rides");
  // The limit counts characters, not bytes: these four take five bytes in UTF-8. The second
  // backspace below must likewise remove both bytes of the ë.
  EXPECT_EQ(f.text(), "Zoë ");
  f.backspace();
  f.backspace();
  EXPECT_EQ(f.text(), "Zo");
  f.endEdit();
  EXPECT_EQ(ended, "Zo");
}

}  // namespace
}  // namespace dg
