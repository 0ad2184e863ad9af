#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class NodeTest : public testing::EngineFixture {};

TEST_F(NodeTest, ChildWorldPoseFollowsTheParent) {
  Node& parent = scene().createObject("P").node();
  Node& child = scene().createObject("C", &parent).node();
  child.setLocalPosition({0, 0, 2});
  parent.setPosition({1, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  expectNear(child.position(), {3, 0, 0});
  expectNear(child.forward(), Vec3::right());
  parent.setLocalScale({2, 2, 2});
  expectNear(child.position(), {5, 0, 0});
  expectNear(parent.inverseTransformPoint({5, 0, 0}), {0, 0, 2});
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Node& a = scene().createObject("A").node();
  Node& b = scene().createObject("B").node();
  Node& c = scene().createObject("C").node();
  a.setPosition({5, 0, 0});
  a.setEulerAngles({0, 45, 0});
  c.setPosition({1, 2, 3});
  c.setParent(&a);
  expectNear(c.position(), {1, 2, 3});
  c.setParent(&b, false);
  expectNear(c.position(), c.localPosition());
  EXPECT_EQ(b.childCount(), 1);
  EXPECT_EQ(a.childCount(), 0);
}

TEST_F(NodeTest, CyclesAreRefused) {
  Node& a = scene().createObject("A").node();
  Node& b = scene().createObject("B", &a).node();
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(NodeTest, WorldStampGrowsWhenAnAncestorMoves) {
  Node& a = scene().createObject("A").node();
  Node& b = scene().createObject("B", &a).node();
  const uint64_t before = b.worldStamp();
  a.setPosition({0, 1, 0});
  EXPECT_GT(b.worldStamp(), before);
}

}  // namespace
}  // namespace dg
