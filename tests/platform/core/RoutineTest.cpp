/*
 * Checks when routines started on a behaviour wait, resume and end. Waiter's routines note the
 * time or add to a counter after their waits; the tests start one, advance the engine by frames or
 * seconds and compare what was noted. startRoutine() runs a routine at once up to its first wait,
 * and what follows needs engine steps. The engine's count of routines shows whether ended ones are
 * gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

// Counts the moments its routines reach, so tests can ask when each wait ended.
class Waiter : public Behaviour {
 public:
  std::vector<float> scaledMarks, realMarks;
  int physicsResumes = 0;
  bool flag = false;
  int childSteps = 0;

  Routine scaledThenReal() {
    co_await waitSeconds(1.0f);
    scaledMarks.push_back(time().time());
    co_await waitRealSeconds(1.0f);
    realMarks.push_back(time().realtimeSinceStartup());
  }
  Routine realOnly() {
    co_await waitRealSeconds(0.5f);
    realMarks.push_back(time().realtimeSinceStartup());
  }
  Routine scaledOnly() {
    co_await waitSeconds(0.5f);
    scaledMarks.push_back(time().time());
  }
  Routine forever() {
    for (;;) {
      co_await nextFrame();
      scaledMarks.push_back(time().time());
    }
  }
  Routine physics() {
    for (int i = 0; i < 3; ++i) {
      co_await nextPhysicsStep();
      EXPECT_TRUE(time().inFixedStep());
      ++physicsResumes;
    }
  }
  Routine child() {
    ++childSteps;
    co_await nextFrame();
    ++childSteps;
  }
  Routine parent() {
    co_await child();
    co_await waitUntil([this] { return flag; });
    // Not a time but a sign that the parent got past both waits.
    scaledMarks.push_back(-1.0f);
  }
};

class RoutineTest : public testing::EngineFixture {
 protected:
  Waiter& waiter = scene().createObject("W").addComponent<Waiter>();
};

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsRunOn) {
  engine().time().setTimeScale(0.0f);
  waiter.startRoutine(waiter.scaledOnly());
  waiter.startRoutine(waiter.realOnly());
  runFor(2.0f);
  EXPECT_TRUE(waiter.scaledMarks.empty());
  ASSERT_EQ(waiter.realMarks.size(), 1u);
  // The wait ends on a frame, so it may run up to one 0.02 s frame late.
  EXPECT_NEAR(waiter.realMarks[0], 0.5f, 0.021f);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesScaledWaits) {
  engine().time().setTimeScale(0.5f);
  waiter.startRoutine(waiter.scaledThenReal());
  // One scaled second at half speed lasts two real ones: nothing at 1.9 s, the mark by 2.1 s. The
  // real wait then starts near 2 s and ends near 3, each wait allowed a frame's delay.
  runFor(1.9f);
  EXPECT_TRUE(waiter.scaledMarks.empty());
  runFor(0.2f);
  ASSERT_EQ(waiter.scaledMarks.size(), 1u);
  runFor(1.1f);
  ASSERT_EQ(waiter.realMarks.size(), 1u);
  EXPECT_NEAR(waiter.realMarks[0], 3.0f, 0.041f);
}

TEST_F(RoutineTest, RestartingStopsTheRunningInstanceFirst) {
  RoutineHandle h = waiter.startRoutine(waiter.forever());
  step(3);
  EXPECT_EQ(waiter.scaledMarks.size(), 3u);
  waiter.stopRoutine(h);
  EXPECT_FALSE(h);
  h = waiter.startRoutine(waiter.forever());
  step(2);
  EXPECT_EQ(waiter.scaledMarks.size(), 5u);  // one instance, not two
  EXPECT_EQ(engine().routines().count(), 1u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivated) {
  waiter.startRoutine(waiter.forever());
  step(2);
  waiter.object().setActive(false);
  // Switching the object on again does not bring the stopped routine back; the marks stay at 2.
  waiter.object().setActive(true);
  step(3);
  EXPECT_EQ(waiter.scaledMarks.size(), 2u);
  EXPECT_EQ(engine().routines().count(), 0u);
  // Disabling the behaviour alone does not stop them.
  waiter.startRoutine(waiter.forever());
  waiter.setEnabled(false);
  step(2);
  EXPECT_EQ(waiter.scaledMarks.size(), 4u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  waiter.object().setActive(false);
  RoutineHandle h = waiter.startRoutine(waiter.forever());
  EXPECT_FALSE(h);
  EXPECT_TRUE(logged("Coroutine couldn't be started"));
}

TEST_F(RoutineTest, WaitsNeverEndInTheFrameTheyBegan) {
  waiter.startRoutine(waiter.forever());
  EXPECT_TRUE(waiter.scaledMarks.empty());
  step();
  EXPECT_EQ(waiter.scaledMarks.size(), 1u);
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeInsideTheStep) {
  waiter.startRoutine(waiter.physics());
  // Five frames offer more physics steps than the three the routine waits for.
  step(5);
  EXPECT_EQ(waiter.physicsResumes, 3);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  waiter.startRoutine(waiter.parent());
  // The child has already begun inside startRoutine(), up to its own nextFrame(); once it ends,
  // the parent stays at waitUntil() until flag is set.
  EXPECT_EQ(waiter.childSteps, 1);
  step();
  EXPECT_EQ(waiter.childSteps, 2);
  step(3);
  EXPECT_TRUE(waiter.scaledMarks.empty());
  waiter.flag = true;
  step();
  EXPECT_EQ(waiter.scaledMarks, std::vector<float>{-1.0f});
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheBehaviourEndsItsRoutines) {
  waiter.startRoutine(waiter.forever());
  waiter.object().destroy();
  step();
  EXPECT_EQ(engine().routines().count(), 0u);
}

}  // namespace
}  // namespace dg
