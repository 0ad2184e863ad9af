/*
 * Runs the small behaviours that animate menu objects and checks them against simulated time. A
 * typical test creates an inactive object, adds the behaviour, fills in its fields and then
 * activates it, since enabling is what starts the effect or reads the settings. It then advances
 * the clock with runFor or step and reads the result from the object: position, scale, alpha, text
 * or active state. Waits are chosen to fall just before or just after a behaviour's own interval,
 * so changing an interval means changing the waits too.
 */
#include <gtest/gtest.h>

#include "frontend/ImageAlphaAnimator.h"
#include "frontend/ObjectRotationalScript.h"
#include "frontend/SelectedSelecter_Script.h"
#include "frontend/TextsAutoAsigner.h"
#include "frontend/TimerAnimaton.h"
#include "frontend/TwoImageAnimator.h"
#include "frontend/UIAnimatorScript.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class UiAnimation : public testing::GameFixture {
 protected:
  // An object made inactive, so a behaviour's fields can be set before it is enabled.
  SceneObject& hidden(const std::string& name) {
    SceneObject& o = scene().createObject(name);
    o.setActive(false);
    return o;
  }
};

// Holds plain pointers to components that belong to the panel, so it must not be used after the
// panel is gone.
struct Entrance {
  RectTransform* rect;
  UIAnimatorScript* script;
};

// Expects an inactive panel, because the fields are set after the component is added and must be
// in place when it is enabled. The directions -1 and 1 give a start at x -1500 and y 1500. That
// start is absolute and not an offset from the resting place (200, -50), which would give x -1300.
Entrance entrance(SceneObject& panel, bool move, bool grow, bool realTime) {
  RectTransform& rect = panel.addComponent<RectTransform>();
  rect.anchoredPosition = {200, -50};
  UIAnimatorScript& a = panel.addComponent<UIAnimatorScript>();
  a.Target = rect;
  a.Move_Bool = move;
  a.Scale_Bool = grow;
  a.Real_Time = realTime;
  a.Hor_Dir = -1;
  a.Ver_Dir = 1;
  return {&rect, &a};
}

TEST_F(UiAnimation, AnEntranceStartsOffScreenAndEasesBackToItsPlaceAndSize) {
  SceneObject& panel = hidden("Panel");
  const Entrance e = entrance(panel, true, true, false);
  // Enabling stores the resting place in Stand_Pos and only then moves the panel out; in the other
  // order the way back would be lost.
  panel.setActive(true);
  EXPECT_FLOAT_EQ(e.rect->anchoredPosition.x, -1500.0f);
  EXPECT_FLOAT_EQ(e.rect->anchoredPosition.y, 1500.0f);
  EXPECT_FLOAT_EQ(e.rect->node().localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(e.script->Stand_Pos.x, 200.0f);

  runFor(0.09f);
  EXPECT_FLOAT_EQ(e.rect->anchoredPosition.x, -1500.0f) << "it moves in steps of 0.1 s";
  runFor(2.0f);
  // The whole way is 1700 units, from -1500 to 200, so less than 100 remaining means that over 94
  // percent has been covered.
  const float remaining = std::fabs(e.rect->anchoredPosition.x - 200.0f);
  EXPECT_LT(remaining, 100.0f) << "most of the way after two seconds";
  EXPECT_GT(remaining, 0.01f) << "easing, not jumping";
  runFor(5.0f);
  EXPECT_NEAR(e.rect->anchoredPosition.x, 200.0f, 1e-3f);
  EXPECT_NEAR(e.rect->anchoredPosition.y, -50.0f, 1e-3f);
  EXPECT_NEAR(e.rect->node().localScale().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(e.script->Anim_speed, 0.0f) << "ready for the next time it is shown";
}

TEST_F(UiAnimation, OnlyARealTimeEntranceRunsWhileTheGameIsPaused) {
  for (const bool realTime : {false, true}) {
    SceneObject& panel = hidden(realTime ? "RealTime" : "GameTime");
    const Entrance e = entrance(panel, true, false, realTime);
    // Paused before the panel is activated, so that not even the first step can run on game time.
    engine().time().setTimeScale(0.0f);
    panel.setActive(true);
    runFor(1.0f);
    if (realTime) {
      // From -1500, passing -1400 takes more than 100 units of movement within the paused second.
      EXPECT_GT(e.rect->anchoredPosition.x, -1400.0f) << "moving while paused";
    } else {
      EXPECT_FLOAT_EQ(e.rect->anchoredPosition.x, -1500.0f) << "waits for the game";
    }
    engine().time().setTimeScale(1.0f);
  }
}

TEST_F(UiAnimation, TheVeilTurnsBlackCatchesClicksAndFadesOutOverItsTime) {
  SceneObject& veil = hidden("Veil");
  Image& image = veil.addComponent<Image>();
  // Switched off beforehand, so the check after activation proves that the behaviour itself turns
  // it on.
  image.raycastTarget = false;
  ImageAlphaAnimator& fade = veil.addComponent<ImageAlphaAnimator>();
  fade.Target_Image = image;
  fade.Fading_Time = 1.0f;
  veil.setActive(true);
  EXPECT_EQ(image.color, Color::black());
  EXPECT_TRUE(image.raycastTarget);
  runFor(0.5f);
  EXPECT_NEAR(image.fadeAlpha(), 0.5f, 0.05f);
  EXPECT_TRUE(image.raycastTarget);
  // Brings the total to 1.06 s, a little past the fading time, so that the last frame of the fade
  // is surely included.
  runFor(0.56f);
  EXPECT_NEAR(image.fadeAlpha(), 0.0f, 1e-4f);
  EXPECT_FALSE(image.raycastTarget) << "clicks pass once it has gone";
}

TEST_F(UiAnimation, TheBlinkerShowsEachPictureInTurnUntilDisabled) {
  SceneObject& first = scene().createObject("On");
  SceneObject& second = scene().createObject("Off");
  SceneObject& holder = hidden("Blinker");
  TwoImageAnimator& blinker = holder.addComponent<TwoImageAnimator>();
  blinker.Image1_OBJ = first;
  blinker.Image2_OBJ = second;
  holder.setActive(true);
  // Both pictures start active, so this first swap also has to hide the second one.
  runFor(0.15f);  // one swap (after 0.1 s)
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  runFor(0.15f);  // the next (0.1 s after that)
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  // Only the component is disabled and its object stays active. The half second that follows would
  // otherwise hold several swaps.
  blinker.setEnabled(false);
  runFor(0.5f);
  EXPECT_FALSE(first.activeSelf()) << "disabled: the blinking stops where it was";
  EXPECT_TRUE(second.activeSelf());
}

TEST_F(UiAnimation, TheTimerBadgeHidesOnceTheWaitingTimeHasRunOut) {
  for (const int timeEnd : {0, 1}) {
    // Stored before the badge is activated, because the result is checked straight after
    // activation without any frame in between.
    engine().store().setInt(Constants::TimeEndKey, timeEnd);
    SceneObject& badge = hidden("Badge");
    badge.addComponent<TimerAnimaton>();
    badge.setActive(true);
    EXPECT_EQ(badge.activeSelf(), timeEnd != 1) << "TimeEnd " << timeEnd;
  }
}

TEST_F(UiAnimation, ACurrencyLabelShowsAPurchaseWithinHalfASecond) {
  PlayerPrefsManager_Script& profile = startProfile();
  // The amount is added to the balance, not set: 1200 followed by -450 leaves 750.
  profile.SetPlayerCash_Func(1200);
  profile.SetPlayerGems_Func(35);
  SceneObject& cash = hidden("Cash");
  Text& cashText = cash.addComponent<Text>();
  cash.addComponent<TextsAutoAsigner>().Cash_Bool = true;  // finds the label itself
  SceneObject& gems = hidden("Gems");
  Text& gemsText = scene().createObject("GemsLabel").addComponent<Text>();
  TextsAutoAsigner& gemsLabel = gems.addComponent<TextsAutoAsigner>();
  gemsLabel.Diamonds_Bool = true;
  gemsLabel.Target_Text = gemsText;
  cash.setActive(true);
  gems.setActive(true);
  step();
  EXPECT_EQ(cashText.text, "1200");
  EXPECT_EQ(gemsText.text, "35");

  profile.SetPlayerCash_Func(-450);  // a purchase
  // Slightly more than half a second, so one refresh of the label falls within the wait wherever
  // the last one was.
  runFor(0.52f);
  EXPECT_EQ(cashText.text, "750");
}

TEST_F(UiAnimation, AHighlightGroupShowsExactlyTheChosenOne) {
  SceneObject& holder = hidden("Modes");
  SelectedSelecter_Script& group = holder.addComponent<SelectedSelecter_Script>();
  for (int i = 0; i < 4; ++i) group.Selected.push_back(scene().createObject("Glow"));
  // With this set, enabling the group selects its first highlight.
  group.CheckEnable = true;
  holder.setActive(true);
  // Writes one digit per highlight in list order, so a single comparison covers both the lit one
  // and all the hidden ones.
  const auto shown = [&] {
    std::string s;
    for (const Ref<SceneObject>& glow : group.Selected) s += glow->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "1000") << "the first when enabled";
  // Buttons count from 0, so 2 lights the third highlight.
  group.OnButtonSelected(2);
  EXPECT_EQ(shown(), "0010");
  group.OnButtonSelected(7);
  EXPECT_EQ(shown(), "0000") << "a button past the highlights hides them all";
}

TEST_F(UiAnimation, TheTurntableTurnsEveryFrameAboutItsSetAxes) {
  SceneObject& model = scene().createObject("Bike");
  ObjectRotationalScript& table =
      scene().createObject("Table").addComponent<ObjectRotationalScript>();
  table.Target = model.node();
  table.YRotation_Bool = true;
  table.Rotation_Speed = 2.0f;
  // The speed is in degrees per frame here: 10 frames at 2 give 20.
  step(10);
  EXPECT_NEAR(model.node().localEulerAngles().y, 20.0f, 1e-3f);
  table.YRotation_Bool = false;
  table.XRotation_Bool = true;
  // Clears the turn about Y, which would otherwise mix into the X angle read below.
  model.node().setLocalEulerAngles({});
  // Five frames at 2 degrees about -X give -10, which reads back as 350.
  step(5);
  EXPECT_NEAR(model.node().localEulerAngles().x, 350.0f, 1e-3f) << "about -X";
}

TEST_F(UiAnimation, AShowOffSpinComesToRestFacingTheSameWayAndARestartBeginsAtFullSpeed) {
  SceneObject& rider = scene().createObject("Rider");
  ObjectRotationalScript& table =
      scene().createObject("Table").addComponent<ObjectRotationalScript>();
  table.Target = rider.node();
  table.MaxRotation_Speed = 40.0f;
  table.Rotation_Speed = 40.0f;
  table.StartShowOffRotation_Func();
  // Short enough that the spin is still running, so the second start interrupts it instead of
  // following a finished one.
  runFor(0.06f);  // slowing, not yet slow enough to stop
  const float slowed = table.Rotation_Speed;
  EXPECT_LT(slowed, 40.0f);
  table.StartShowOffRotation_Func();
  EXPECT_FLOAT_EQ(table.Rotation_Speed, 40.0f) << "a second show-off restarts from full speed";
  runFor(10.0f);
  const Vec3 rest = rider.node().localEulerAngles();
  EXPECT_NEAR(rest.x, 0.0f, 1e-3f);
  EXPECT_NEAR(rest.y, 90.0f, 1e-3f);
  // An angle just below 360 is as good as 0. For 359.9995, adding 180 and wrapping gives 179.9995,
  // and subtracting 180 leaves -0.0005, within the tolerance.
  EXPECT_NEAR(math::wrapDegrees(rest.z + 180.0f) - 180.0f, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(table.Rotation_Speed, 40.0f) << "back at full speed for the next one";
}

}  // namespace
}  // namespace dg
