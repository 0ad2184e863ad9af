/*
 * Checks the ranges and repeatability of seeded random numbers, and how frame time turns into
 * fixed physics steps: beginFrame() adds the frame's time, then beginFixedStep() and
 * endFixedStep() alternate until no whole step is due.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace dg {
namespace {

TEST(Random, WholeNumbersExcludeTheUpperBoundDecimalsIncludeBoth) {
  Random r(7);
  int lo = 100, hi = -100;
  for (int i = 0; i < 20000; ++i) {
    const int v = r.range(17, 25);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_EQ(lo, 17);
  EXPECT_EQ(hi, 24);
  // An empty whole-number range gives its bound rather than failing.
  EXPECT_EQ(r.range(5, 5), 5);
  for (int i = 0; i < 20000; ++i) {
    const float f = r.range(-3.0f, 2.0f);
    ASSERT_GE(f, -3.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Time, PhysicsStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    int steps;
  } cases[] = {{1.0f, 50, 50}, {0.5f, 50, 25}, {0.2f, 50, 10}, {0.0f, 50, 0}, {2.0f, 10, 20}};
  // At scale 0.5 a 0.02 s frame adds 0.01 s, so a step falls due every second frame: 25 in 50.
  // Real time ignores the scale.
  for (const Case& c : cases) {
    Time t;
    t.setTimeScale(c.scale);
    int steps = 0;
    for (int f = 0; f < c.frames; ++f) {
      t.beginFrame(0.02f);
      while (t.beginFixedStep()) {
        ++steps;
        EXPECT_EQ(t.deltaTime(), 0.02f);
        t.endFixedStep();
      }
    }
    EXPECT_EQ(steps, c.steps) << "time scale " << c.scale;
    EXPECT_NEAR(t.realtimeSinceStartup(), c.frames * 0.02f, 1e-4f);
  }
}

TEST(Time, LongFramesAreCappedSoPhysicsCannotRunAway) {
  Time t;
  t.beginFrame(5.0f);
  int steps = 0;
  while (t.beginFixedStep()) {
    ++steps;
    t.endFixedStep();
  }
  EXPECT_EQ(steps, 16);  // a third of a second at 0.02 s
  // The cap does not touch real time, which counts the full five seconds.
  EXPECT_NEAR(t.realtimeSinceStartup(), 5.0f, 1e-6f);
}

}  // namespace
}  // namespace dg
