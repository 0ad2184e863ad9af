// The touch bike's riding buttons write its control record; steering eases in over 0.2 s.

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "riding/MobileInput.h"
#include "riding/controlHub.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

class MobileInputTest : public GameFixture {
 protected:
  // The control record and the buttons sit on one object, and the record is added first.
  MobileInputTest() {
    Scene::ConstructionScope building(scene());
    SceneObject& o = scene().createObject("Controls");
    hub = &o.addComponent<controlHub>();
    buttons = &o.addComponent<MobileInput>();
  }
  controlHub* hub = nullptr;
  MobileInput* buttons = nullptr;
};

TEST_F(MobileInputTest, SteeringEasesInOverAFifthOfASecondAndBackWhenLetGo) {
  step();
  buttons->Raceright_Button();
  EXPECT_TRUE(hub->HorizontalPressed);
  // A step is 0.02 s. After 3 the value must be on its way; after 13, or 0.26 s, it must be
  // exactly 1, since the check allows no tolerance. The 12 steps used for the other two moves are
  // 0.24 s, also past the 0.2 s.
  step(3);  // 0.06 s
  EXPECT_GT(hub->Horizontal, 0.0f);
  EXPECT_LT(hub->Horizontal, 0.9f);
  step(10);  // past 0.2 s
  EXPECT_EQ(hub->Horizontal, 1.0f);
  buttons->Racerightleft_Button();
  EXPECT_FALSE(hub->HorizontalPressed);
  step(12);
  EXPECT_EQ(hub->Horizontal, 0.0f);
  buttons->Raceleft_Button();
  step(12);
  EXPECT_EQ(hub->Horizontal, -1.0f);
}

// No step runs here, so each button has to write the record within its own call. Raceup_Button(0)
// also lets go of the rear brake, and reverse() toggles, so a second press undoes the first.
TEST_F(MobileInputTest, TheButtonsWriteTheControlRecord) {
  buttons->Raceup_Button(1);
  EXPECT_FLOAT_EQ(hub->Vertical, 0.9f) << "the button rides without lifting the front";
  buttons->Racedown_Button();
  EXPECT_EQ(hub->Vertical, 0.0f);
  buttons->handbrake();
  EXPECT_TRUE(hub->rearBrakeOn);
  buttons->Raceup_Button(0);
  EXPECT_FALSE(hub->rearBrakeOn);
  buttons->NitroButton();
  EXPECT_TRUE(hub->NitroBool);
  buttons->NitroButtonUp();
  EXPECT_FALSE(hub->NitroBool);
  buttons->reverse();
  EXPECT_TRUE(hub->reverse);
  buttons->reverse();
  EXPECT_FALSE(hub->reverse);
}

}  // namespace
}  // namespace dg::testing
