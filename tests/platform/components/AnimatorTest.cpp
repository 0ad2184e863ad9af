/*
 * Drives an Animator through a small hand-built controller and checks state changes, node
 * movement, clip events and stored parameters. The fixture hangs a Body node under a Bike object
 * that carries both the Animator and a listener, so the clip finds its target by child name and
 * its event reaches a component on the same object. Tests set parameters first and then step
 * frames, because transitions are taken during a frame and not inside the setter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

// Idle <-> Flip on the trigger "Flip"; Flip moves the child "Body" up over one second and
// calls "FlipDone" at its end; Any state -> Crash while the bool "Crashed" is set.
AnimatorControllerPtr flipController() {
  auto flip = std::make_shared<AnimationClip>();
  flip->name = "Flip";
  flip->length = 1.0f;
  flip->tracks.push_back(
      {"Body", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
  flip->events.push_back({1.0f, "FlipDone"});
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Flip", ParameterType::Trigger, 0},
                   {"Crashed", ParameterType::Bool, 0},
                   {"speed", ParameterType::Float, 0}};
  c->states = {{"Idle", nullptr, 1}, {"Flip", flip, 1}, {"Crash", nullptr, 1}};
  // An empty source name stands for any state. The last entry has no conditions and instead waits
  // for the exit time, here 1.0, the full length of the clip.
  c->transitions = {{"", "Crash", {{"Crashed", ConditionMode::If, 0}}, false, 1},
                    {"Idle", "Flip", {{"Flip", ConditionMode::If, 0}}, false, 1},
                    {"Flip", "Idle", {}, true, 1.0f}};
  c->defaultState = "Idle";
  return c;
}

class FlipListener : public Behaviour {
 public:
  int done = 0;
  FlipListener() {
    onMessage("FlipDone", [this] { ++done; });
  }
};

class AnimatorTest : public testing::EngineFixture {
 protected:
  AnimatorTest() {
    scene().createObject("Body", &bike.node());
    animator.controller = flipController();
  }
  // Members are initialised in this order and before the constructor body runs, so the bike must
  // stay ahead of the components added to it.
  SceneObject& bike = scene().createObject("Bike");
  Animator& animator = bike.addComponent<Animator>();
  FlipListener& listener = bike.addComponent<FlipListener>();
};

TEST_F(AnimatorTest, TriggerStartsAStateWhoseClipMovesNodesAndFiresItsEvent) {
  step();
  EXPECT_TRUE(animator.isInState("Idle"));
  animator.setTrigger("Flip");
  step();
  EXPECT_TRUE(animator.isInState("Flip"));
  EXPECT_FALSE(animator.getTrigger("Flip"));  // used up by the transition
  runFor(0.5f);
  // Half a second into a one-second move from 0 to 2 gives a height of about 1.
  EXPECT_NEAR(bike.node().find("Body")->localPosition().y, 1.0f, 0.1f);
  // This brings the total to about 1.1 seconds, past the clip's end, so the event has fired once
  // and the exit transition has led back to Idle.
  runFor(0.6f);
  EXPECT_EQ(listener.done, 1);
  EXPECT_TRUE(animator.isInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionAndUnknownStates) {
  step();
  animator.setBool("Crashed", true);
  step();
  EXPECT_TRUE(animator.isInState("Crash"));
  animator.play("Nowhere");
  EXPECT_TRUE(logged("has no state 'Nowhere'"));
  EXPECT_TRUE(animator.isInState("Crash"));
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesWhileDisabledAndTheStateRestarts) {
  animator.setFloat("speed", 12.5f);
  EXPECT_EQ(animator.getFloat("speed"), 12.5f);
  EXPECT_EQ(animator.getFloat("unknown"), 0.0f);
  animator.setTrigger("Flip");
  step();
  animator.setEnabled(false);
  runFor(0.3f);
  const float frozen = bike.node().find("Body")->localPosition().y;
  runFor(0.3f);
  EXPECT_EQ(bike.node().find("Body")->localPosition().y, frozen);
  animator.setEnabled(true);
  step();
  // Only a few frames of the one-second clip were played, so Idle comes from the restart in the
  // default state and not from the exit time.
  EXPECT_TRUE(animator.isInState("Idle"));
  EXPECT_EQ(animator.getFloat("speed"), 12.5f);
}

}  // namespace
}  // namespace dg
