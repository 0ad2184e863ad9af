#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace dg {
namespace {

class EntryAndNavigationTest : public testing::UiFixture {};

TEST_F(EntryAndNavigationTest, TextFieldTakesTypingUntilReturnOrAClickElsewhere) {
  InputField& name =
      ui.inputField(canvas.node(), "Name", Place::centred({800, 100}), "Your name", 8);
  std::vector<std::string> ended;
  name.onEndEdit.add([&](const std::string& t) { ended.push_back(t); });
  in.addTypedText("ignored");  // nothing has focus yet
  step();
  EXPECT_EQ(name.text(), "");
  EXPECT_TRUE(name.placeholder->enabled());

  tap({640, 360});
  EXPECT_TRUE(name.focused());
  EXPECT_TRUE(in.textInputWanted());
  EXPECT_FALSE(name.placeholder->enabled());
  in.addTypedText("Rider");
  in.addTypedText(" Zoë");
  step();
  in.addBackspace();
  in.addBackspace();
  step();
  EXPECT_EQ(name.text(), "Rider ");
  press(Key::Return);
  EXPECT_EQ(ended, std::vector<std::string>{"Rider "});
  EXPECT_FALSE(in.textInputWanted());
  EXPECT_EQ(name.textComponent->text, "Rider ");

  tap({640, 360});
  in.addTypedText("Max");
  step();
  tap({100, 100});                      // away from the field
  EXPECT_EQ(ended.back(), "Rider Ma");  // held to the eight-character limit
  EXPECT_FALSE(name.focused());
}

TEST_F(EntryAndNavigationTest, DraggingInsideAScrollViewScrollsInsteadOfClicking) {
  // A 1200-unit viewport (800 pixels) over a 3000-unit row, with a button at its start.
  ScrollView& list =
      ui.scrollView(canvas.node(), "Levels", Place::centred({1200, 300}), {3000, 300});
  Button& level = ui.button(list.content->node(), "1", Place::at({0, 0.5f}, {20, 0}, {250, 250}));
  int clicks = 0;
  level.onClick.add([&] { ++clicks; });
  // The button's pixels: x 240 + 13 .. 240 + 180.
  in.touchDown(0, {300, 360});
  step();
  EXPECT_TRUE(level.held());
  in.touchMove(0, {294, 360});  // within the drag threshold: still a press
  step();
  EXPECT_TRUE(level.held());
  in.touchMove(0, {100, 360});
  step();
  EXPECT_FALSE(level.held());
  EXPECT_TRUE(list.dragging());
  const float x = list.content->anchoredPosition.x;
  // Measured from where the drag began (pixels to canvas units: times 1.5).
  EXPECT_NEAR(x, -(294 - 100) * 1.5f, 0.5f);
  in.touchUp(0, {100, 360});
  step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(list.dragging());
  runFor(0.2f);
  EXPECT_LT(list.content->anchoredPosition.x, x) << "it glides on after release";
  runFor(5.0f);
  const float end = list.content->anchoredPosition.x;
  EXPECT_GE(end, -(3000 - 1200)) << "never scrolled past the end";

  list.content->anchoredPosition.x = -99999;  // set far out in code: pulled back to the end
  step();
  EXPECT_NEAR(list.content->anchoredPosition.x, -(3000 - 1200), 0.5f);
  list.content->anchoredPosition.x = 500;
  step();
  EXPECT_NEAR(list.content->anchoredPosition.x, 0, 0.5f);

  in.setMousePosition({640, 360});
  in.addMouseScroll(-2.0f);  // wheel toward the player: onward
  step();
  EXPECT_NEAR(list.content->anchoredPosition.x, -2 * list.scrollSensitivity, 0.5f);
}

TEST_F(EntryAndNavigationTest, KeysAndPadMoveTheSelectionAndSubmitClicks) {
  Button& left = ui.button(canvas.node(), "A", Place::centred({200, 100}, {-400, 0}));
  Button& middle = ui.button(canvas.node(), "B", Place::centred({200, 100}));
  Button& right = ui.button(canvas.node(), "C", Place::centred({200, 100}, {400, 0}));
  Button& below = ui.button(canvas.node(), "D", Place::centred({200, 100}, {0, -300}));
  int clicks[4] = {};
  Button* all[4] = {&left, &middle, &right, &below};
  for (int i = 0; i < 4; ++i) all[i]->onClick.add([&clicks, i] { ++clicks[i]; });
  EventSystem& events = scene().system<UiSystem>().events();

  press(Key::RightArrow);  // the first move selects the first button
  EXPECT_EQ(events.selected(), &left);
  press(Key::RightArrow);
  EXPECT_EQ(events.selected(), &middle);
  in.setGamepadButton(GamepadButton::DPadDown, true);
  step();
  in.setGamepadButton(GamepadButton::DPadDown, false);
  step();
  EXPECT_EQ(events.selected(), &below);
  press(Key::DownArrow);  // nothing further down: stays
  EXPECT_EQ(events.selected(), &below);
  press(Key::Return);
  EXPECT_EQ(clicks[3], 1);

  right.interactable = false;  // skipped by navigation
  press(Key::UpArrow);
  press(Key::RightArrow);
  EXPECT_EQ(events.selected(), &middle);
  press(Key::Tab);
  EXPECT_EQ(events.selected(), &below);

  tap({20, 20});  // using the pointer clears the selection
  EXPECT_EQ(events.selected(), nullptr);
  EXPECT_FALSE(below.selected());
}

}  // namespace
}  // namespace dg
