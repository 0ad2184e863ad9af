#include <gtest/gtest.h>

#include "platform/app/FramePacer.h"

namespace dg {
namespace {

TEST(FramePacer, KeepsABeatAtTheTargetRateWithoutCatchingUpBursts) {
  FramePacer pacer;
  EXPECT_EQ(pacer.waitBeforeNextFrame(0.0, 50), 0.0);
  pacer.frameStarted(0.0, 50);
  EXPECT_NEAR(pacer.waitBeforeNextFrame(0.005, 50), 0.015, 1e-9);
  // A sleep that overshoots by 2 ms does not push the next frames back.
  pacer.frameStarted(0.022, 50);
  EXPECT_NEAR(pacer.waitBeforeNextFrame(0.030, 50), 0.010, 1e-9);
  // A long stall restarts the beat from now instead of rushing the missed frames.
  pacer.frameStarted(0.5, 50);
  EXPECT_NEAR(pacer.waitBeforeNextFrame(0.5, 50), 0.02, 1e-9);
  // No target (or the platform default, -1): never waits.
  pacer.frameStarted(0.51, -1);
  EXPECT_EQ(pacer.waitBeforeNextFrame(0.511, -1), 0.0);
}

}  // namespace
}  // namespace dg
