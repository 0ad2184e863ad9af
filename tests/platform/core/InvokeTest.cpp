/*
 * Checks delayed and repeating calls on a Behaviour, with delays measured in scaled game time. A
 * named call finds its handler through the onMessage registration in the Caller's constructor,
 * while a repeating call brings its own function. Both are carried out only as frames run.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class Caller : public Behaviour {
 public:
  int lateStarts = 0;
  float firedAt = -1.0f;
  Caller() {
    onMessage("LateStart", [this] {
      ++lateStarts;
      firedAt = time().time();
    });
  }
};

class InvokeTest : public testing::EngineFixture {
 protected:
  Caller& caller = scene().createObject("C").addComponent<Caller>();
};

TEST_F(InvokeTest, NamedCallRunsOnceAfterItsDelay) {
  caller.invoke("LateStart", 0.25f);
  EXPECT_TRUE(caller.isInvoking("LateStart"));
  runFor(0.2f);
  EXPECT_EQ(caller.lateStarts, 0);
  runFor(0.1f);
  EXPECT_EQ(caller.lateStarts, 1);
  // Calls fire on frame boundaries, so a delay of 0.25 is served by the first 20 ms frame at or
  // after it, near 0.26.
  EXPECT_NEAR(caller.firedAt, 0.26f, 0.011f);
  EXPECT_FALSE(caller.isInvoking("LateStart"));
  runFor(1.0f);
  EXPECT_EQ(caller.lateStarts, 1);
}

TEST_F(InvokeTest, CancelStopsAPendingCall) {
  caller.invoke("LateStart", 0.25f);
  caller.cancelInvoke("LateStart");
  EXPECT_FALSE(caller.isInvoking());
  runFor(1.0f);
  EXPECT_EQ(caller.lateStarts, 0);
}

TEST_F(InvokeTest, DelaysFollowTheTimeScale) {
  struct Case {
    float scale, runSeconds;
    // At half speed 0.4 seconds is only 0.2 of game time, short of the 0.25 delay; 0.6 seconds
    // gives 0.3 and the call runs.
    int expected;
  } cases[] = {{0.0f, 5.0f, 0}, {0.5f, 0.4f, 0}, {0.5f, 0.6f, 1}, {1.0f, 0.3f, 1}};
  for (const Case& c : cases) {
    caller.lateStarts = 0;
    // Cases that end before the delay leave their call pending, and it would be counted in the
    // next case.
    caller.cancelInvoke();
    engine().time().setTimeScale(c.scale);
    caller.invoke("LateStart", 0.25f);
    runFor(c.runSeconds);
    EXPECT_EQ(caller.lateStarts, c.expected) << "scale " << c.scale << " for " << c.runSeconds;
  }
}

TEST_F(InvokeTest, RepeatingCallsAndInactiveObjects) {
  int ticks = 0;
  caller.invokeRepeating("Tick", 0.1f, 0.1f, [&] { ++ticks; });
  caller.object().setActive(false);  // delayed calls go on while inactive
  runFor(0.55f);
  // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds.
  EXPECT_EQ(ticks, 5);
  caller.object().destroy();
  runFor(0.5f);
  EXPECT_EQ(ticks, 5);
}

TEST_F(InvokeTest, UnknownNameIsReported) {
  caller.invoke("Missing", 0.1f);
  EXPECT_TRUE(logged("Trying to Invoke method: C.Missing couldn't be called."));
  // A name without a handler is refused at once and leaves nothing pending.
  EXPECT_FALSE(caller.isInvoking());
}

}  // namespace
}  // namespace dg
