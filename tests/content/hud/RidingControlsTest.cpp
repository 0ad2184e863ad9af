// The riding controls of the level scene: the on-screen buttons, the keyboard and a game
// controller all reach the bike through the rider input relay's handlers, and the buttons
// play their press and release animations.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RidingScreenFixture.h"
#include "content/hud/RidingInputRelay.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg {
namespace {

// What an action writes on the bike while held, read back as one number.
struct ActionCase {
  // Names the scene object that carries both the Button and the Animator, and labels failures in
  // the table tests.
  const char* button;
  Key key;
  Key otherKey;
  // Must differ from 0, the value every row has to read once released.
  float held;
  std::function<float(const BikeControl&)> read;
};

// Throttle and brake share accelFwd with opposite signs, and left and right share steerAmount, so
// a row reads true only while its opposite is not held. Both table-driven tests pick up a new row
// by themselves.
const ActionCase kActions[] = {
    {"ThrottleButton", Key::UpArrow, Key::W, 1.0f, [](const BikeControl& b) { return b.accelFwd; }},
    {"BrakeButton", Key::DownArrow, Key::S, -1.0f, [](const BikeControl& b) { return b.accelFwd; }},
    {"LeftButton", Key::LeftArrow, Key::A, -1.0f,
     [](const BikeControl& b) { return b.steerAmount; }},
    {"RightButton", Key::RightArrow, Key::D, 1.0f,
     [](const BikeControl& b) { return b.steerAmount; }},
    {"BoostButton", Key::LeftShift, Key::RightShift, 1.0f,
     [](const BikeControl& b) { return b.shift ? 1.0f : 0.0f; }},
    {"HandBrakeButton", Key::Space, Key::Space, 1.0f,
     [](const BikeControl& b) { return b.brake ? 1.0f : 0.0f; }},
};

class RidingControls : public testing::RidingScreenFixture {
 protected:
  // A failed load here is fatal, so the test body does not run on a scene that is not there.
  void SetUp() override {
    ASSERT_TRUE(load());
    in().setTouchScreen(true);  // the buttons show on a touch screen
    step();                     // the relay sees the ride running
  }
  Input& in() { return engine().input(); }
  Button& button(const std::string& name) { return *object(name).getComponent<Button>(); }
  std::string animation(const std::string& name) {
    return object(name).getComponent<Animator>()->currentState();
  }
};

// Press and release must reach the bike within the call itself, so the value and the animation
// state are read with no step in between. Only the scale needs frames to move.
TEST_F(RidingControls, EachButtonCallsItsHandlerOnPressAndReleaseAndPlaysItsAnimation) {
  for (const ActionCase& c : kActions) {
    SCOPED_TRACE(c.button);
    button(c.button).press();
    EXPECT_EQ(c.read(bike()), c.held);
    EXPECT_EQ(animation(c.button), Constants::PressedAnimation);
    step(10);
    EXPECT_LT(object(c.button).node().localScale().x, 0.9f) << "pressed in";
    button(c.button).release();
    EXPECT_EQ(c.read(bike()), 0.0f);
    EXPECT_EQ(animation(c.button), Constants::UnPressedAnimation);
    step(10);
    EXPECT_FLOAT_EQ(object(c.button).node().localScale().x, 1.0f) << "back out";
  }
}

// Unlike a button press, a key change reaches the bike only with the next step, so each one is
// followed by a step. The hand brake lists Space twice and simply runs the same check again.
TEST_F(RidingControls, EachKeyPairWorksLikeItsButton) {
  for (const ActionCase& c : kActions) {
    for (Key key : {c.key, c.otherKey}) {
      SCOPED_TRACE(c.button);
      in().setKey(key, true);
      step();
      EXPECT_EQ(c.read(bike()), c.held);
      EXPECT_EQ(animation(c.button), Constants::PressedAnimation) << "the button shows the key";
      // Each key is let go before the next goes down, so the second key has to work alone.
      in().setKey(key, false);
      step();
      EXPECT_EQ(c.read(bike()), 0.0f);
    }
  }
}

// The bike follows the latest action still held: accelFwd goes 1 with the key, -1 with the brake
// button over it, back to 1 when the button is released, and 0 when the key is too.
TEST_F(RidingControls, LettingGoOfOneOfAPairGoesBackToTheOther) {
  in().setKey(Key::UpArrow, true);
  step();
  button("BrakeButton").press();
  EXPECT_EQ(bike().accelFwd, -1.0f) << "the later press wins";
  button("BrakeButton").release();
  EXPECT_EQ(bike().accelFwd, 1.0f) << "the throttle is still held";
  in().setKey(Key::UpArrow, false);
  step();
  EXPECT_EQ(bike().accelFwd, 0.0f);

  // Both keys go down within one step, so nothing is checked about which wins; only the fall back
  // to left, -1, counts.
  in().setKey(Key::LeftArrow, true);
  in().setKey(Key::RightArrow, true);
  step();
  in().setKey(Key::RightArrow, false);
  step();
  EXPECT_EQ(bike().steerAmount, -1.0f);
}

TEST_F(RidingControls, AnActionHeldByTwoSourcesIsReleasedByTheLast) {
  in().setKey(Key::W, true);
  step();
  button("ThrottleButton").press();
  in().setKey(Key::W, false);
  // Without this step the key's release would not have been handled yet, and the check below would
  // pass for the wrong reason.
  step();
  EXPECT_EQ(bike().accelFwd, 1.0f) << "the button still holds it";
  EXPECT_EQ(animation("ThrottleButton"), Constants::PressedAnimation);
  button("ThrottleButton").release();
  EXPECT_EQ(bike().accelFwd, 0.0f);
}

TEST_F(RidingControls, AControllerRidesTheSameWay) {
  in().setGamepadConnected(true);
  in().setGamepadAxis(GamepadAxis::RightTrigger, 0.8f);
  in().setGamepadAxis(GamepadAxis::LeftX, -0.9f);
  in().setGamepadButton(GamepadButton::East, true);
  in().setGamepadButton(GamepadButton::RightShoulder, true);
  step();
  EXPECT_EQ(bike().accelFwd, 1.0f);
  EXPECT_EQ(bike().steerAmount, -1.0f);
  EXPECT_TRUE(bike().brake);
  EXPECT_TRUE(bike().shift);
  // One trigger is let go and the other pulled in the same step, so the sign must flip without a
  // frame of rest.
  in().setGamepadAxis(GamepadAxis::RightTrigger, 0.1f);
  in().setGamepadAxis(GamepadAxis::LeftTrigger, 0.9f);
  in().setGamepadAxis(GamepadAxis::LeftX, 0.2f);
  step();
  EXPECT_EQ(bike().accelFwd, -1.0f) << "left trigger brakes";
  EXPECT_EQ(bike().steerAmount, 0.0f) << "the stick near the middle lets go";
  // The left trigger and both gamepad buttons are still held here, so this one call has to let go
  // of all three.
  in().releaseGamepad();
  step();
  EXPECT_EQ(bike().accelFwd, 0.0f);
  EXPECT_FALSE(bike().brake);
  EXPECT_FALSE(bike().shift);
}

// Follows the input past accelFwd to the bike's actual speed.
TEST_F(RidingControls, HoldingTheThrottleRidesTheBikeForward) {
  in().setKey(Key::UpArrow, true);
  step(150);
  EXPECT_GT(bike().speed, 20.0f);
}

// Kept apart from RidingControls, whose SetUp already has the ride running; this test needs the
// time before GO.
class RidingControlsBeforeGo : public testing::RidingScreenFixture {};

// Leaves the touch screen setting to each test, since that setting is what decides whether the
// buttons show.
class TouchButtons : public testing::RidingScreenFixture {};

// Ridden with keys or a controller the buttons would only cover the view; the first touch
// shows them, and they stay.
TEST_F(TouchButtons, ShowOnlyToAPlayerWhoRidesByTouch) {
  ASSERT_TRUE(load());
  Input& in = engine().input();
  const SceneObject& buttons = object("RidingButtons");
  in.setKey(Key::UpArrow, true);
  in.setGamepadConnected(true);
  step(10);
  EXPECT_FALSE(buttons.activeInHierarchy()) << "keys and a controller show no buttons";
  in.touchDown(0, {640, 360});
  // A step between touch down and touch up lets a frame see the finger on the screen.
  step();
  in.touchUp(0, {640, 360});
  step(10);
  EXPECT_TRUE(buttons.activeInHierarchy()) << "shown after the first touch";
  EXPECT_TRUE(object("ThrottleButton").activeInHierarchy());
}

// The setting is made before GO and no touch is sent, so the buttons must show on the setting
// alone.
TEST_F(TouchButtons, ATouchScreenShowsThemFromTheStart) {
  ASSERT_TRUE(load(2, 1, false));
  engine().input().setTouchScreen(true);
  ASSERT_TRUE(ride().runToGo());
  step();
  EXPECT_TRUE(object("RidingButtons").activeInHierarchy());
}

TEST_F(RidingControlsBeforeGo, AThrottleHeldThroughTheCountdownGoesAtGo) {
  ASSERT_TRUE(load(2, 1, false));
  // The first ride opens with the track's introduction (from 0.5 s on); the count follows it.
  step(60);
  ASSERT_TRUE(stepUntil([] { return GamePlayLoadingGo::FirstCutScenePlayed; }, 60.0f));
  // Moves some frames into the count, so the key goes down while the ride is still waiting.
  step(30);
  engine().input().setKey(Key::UpArrow, true);
  step();
  const RidingInputRelay& relay = *object("GamePlay_Canvas").getComponent<RidingInputRelay>();
  // The relay notes a held action even while it is not live; after GO the same hold must reach the
  // bike within one step, with no new key press.
  EXPECT_FALSE(relay.live());
  EXPECT_TRUE(relay.held(RidingAction::Throttle));
  ASSERT_TRUE(ride().runToGo());
  step();
  EXPECT_TRUE(relay.live());
  EXPECT_EQ(bike().accelFwd, 1.0f);
}

}  // namespace
}  // namespace dg
