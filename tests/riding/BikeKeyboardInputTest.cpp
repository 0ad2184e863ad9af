// The touch-input bike's keys and controller fill its control record.

#include <gtest/gtest.h>

#include "TouchBikeFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeController.h"
#include "riding/BikeKeyboardInput.h"
#include "riding/MobileInput.h"
#include "riding/controlHub.h"

namespace dg::testing {
namespace {

// Swaps the input source of the touch bike: the touch input is switched off and the keyboard
// component on, because both fill the same hub and would overwrite each other's values.
class BikeKeyboardInputTest : public TouchBikeFixture {
 protected:
  void SetUp() override {
    // The base SetUp must run first, since this override replaces it and build() relies on the
    // fixture being ready.
    TouchBikeFixture::SetUp();
    build();
    touch().setEnabled(false);
    keyboard = bike().object().getComponent<BikeKeyboardInput>();
    keyboard->setEnabled(true);
    settle();
  }
  Input& keys() { return engine().input(); }
  BikeKeyboardInput* keyboard = nullptr;
};

// The trigger is not passed on in proportion: pulled to 0.6 it gives the same ride throttle as W,
// and only the full pull gives 1, as Ctrl with W does. All inputs are released in between to show
// that Vertical returns to 0.
TEST_F(BikeKeyboardInputTest, TheThrottleRidesAtNineTenthsAndWithCtrlOrAFullTriggerLiftsTheFront) {
  keys().setKey(Key::W, true);
  step();
  EXPECT_FLOAT_EQ(hub().Vertical, BikeKeyboardInput::kRideThrottle);
  keys().setKey(Key::LeftControl, true);
  step();
  EXPECT_EQ(hub().Vertical, 1.0f);
  keys().setKey(Key::W, false);
  keys().setKey(Key::LeftControl, false);
  step();
  EXPECT_EQ(hub().Vertical, 0.0f);
  keys().setGamepadAxis(GamepadAxis::RightTrigger, 0.6f);
  step();
  EXPECT_FLOAT_EQ(hub().Vertical, BikeKeyboardInput::kRideThrottle);
  keys().setGamepadAxis(GamepadAxis::RightTrigger, 1.0f);
  step();
  EXPECT_EQ(hub().Vertical, 1.0f);
}

TEST_F(BikeKeyboardInputTest, BrakePressedAtAStandstillEngagesReverseAndTheThrottleEndsIt) {
  keys().setKey(Key::S, true);
  // Three steps leave room for the request to go through the hub to the bike. S stays down
  // meanwhile, so the same key that asked for reverse then drives backward.
  step(3);
  EXPECT_TRUE(bike().isReverseOn);
  EXPECT_EQ(hub().Vertical, -1.0f) << "held, it drives the bike back";
  keys().setKey(Key::S, false);
  keys().setKey(Key::W, true);
  step(3);
  EXPECT_FALSE(bike().isReverseOn);
  EXPECT_GT(hub().Vertical, 0.0f);
}

TEST_F(BikeKeyboardInputTest, BrakingWhileMovingUsesTheFrontBrakeAndNoReverse) {
  // The only difference from the standstill case is the 40 km/h, which turns the same key into the
  // front brake.
  launch(40.0f);
  step();
  keys().setKey(Key::S, true);
  step(3);
  EXPECT_FALSE(bike().isReverseOn);
  EXPECT_GT(front().brakeTorque(), 0.0f);
}

TEST_F(BikeKeyboardInputTest, TheOtherControlsAndLettingGoWhenPutAway) {
  // All keys are held together, so one control must not block another; J pulls the mass shift to
  // the negative side and D steers to the positive one.
  keys().setKey(Key::D, true);
  keys().setKey(Key::LeftShift, true);
  keys().setKey(Key::Space, true);
  keys().setKey(Key::I, true);
  keys().setKey(Key::J, true);
  step(15);
  EXPECT_EQ(hub().Horizontal, 1.0f);
  EXPECT_TRUE(hub().HorizontalPressed);
  EXPECT_TRUE(hub().NitroBool);
  EXPECT_TRUE(hub().rearBrakeOn);
  EXPECT_EQ(hub().VerticalMassShift, 1.0f);
  EXPECT_EQ(hub().HorizontalMassShift, -1.0f);
  // No step follows, so switching the component off must itself clear the hub. Otherwise the last
  // keys held would go on steering and braking the bike.
  keyboard->setEnabled(false);
  EXPECT_EQ(hub().Horizontal, 0.0f);
  EXPECT_FALSE(hub().NitroBool);
  EXPECT_FALSE(hub().rearBrakeOn);
  EXPECT_EQ(hub().VerticalMassShift, 0.0f);
}

}  // namespace
}  // namespace dg::testing
