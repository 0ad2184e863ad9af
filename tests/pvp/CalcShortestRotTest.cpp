#include <gtest/gtest.h>

#include "pvp/AIMovementScript.h"

namespace dg {
namespace {

struct RotationCase {
  float from;
  float to;
  float expected;
};

class CalcShortestRotTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(CalcShortestRotTest, GivesTheSignedShortestTurn) {
  const RotationCase c = GetParam();
  EXPECT_FLOAT_EQ(AIMovementScript::CalcShortestRot(c.from, c.to), c.expected)
      << "from " << c.from << " to " << c.to;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcShortestRotTest,
    ::testing::Values(RotationCase{0, 335, -25},  // the short way down through 0
                      RotationCase{-25, 0, 25},   // negative input counts from 335
                      RotationCase{180, 0, 180},  // a tie takes the positive turn
                      RotationCase{0, 180, 180},  // the same tie from the other side
                      RotationCase{10, 10, 0},    // equal angles
                      RotationCase{0, 360, 0},    // 0 and 360 are the same heading
                      RotationCase{360, 0, 0}, RotationCase{-360, 0, 0},  // -360 becomes 0
                      RotationCase{350, 10, 20},                          // up across 360
                      RotationCase{10, 350, -20},                         // down across 0
                      RotationCase{90, 100, 10}, RotationCase{100, 90, -10},
                      RotationCase{25, 0, -25},  // lean target of a sideways measure of 10
                      RotationCase{-25, -50, -25}));

}  // namespace
}  // namespace dg
