#include <gtest/gtest.h>

#include <array>
#include <random>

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
  // Whoever has not read a stamp yet takes it as 0.
  Node& fresh = scene().createObject("Fresh").node();
  fresh.setPosition({0, 2, 0});
  EXPECT_GT(fresh.worldStamp(), 0u);
}

// Counts the changes of the world pose it is told of.
struct CountingWatcher : NodeWatcher {
  void worldChanged(Node& node) override { seen.push_back(&node); }
  std::vector<Node*> seen;
};

TEST_F(NodeTest, WatchersAreToldOfEveryChangeOfTheWorldPoseOnce) {
  Node& top = scene().createObject("Top").node();
  Node& middle = scene().createObject("Middle", &top).node();
  Node& watched = scene().createObject("Watched", &middle).node();
  Node& elsewhere = scene().createObject("Elsewhere").node();
  CountingWatcher watcher;
  watched.addWatcher(watcher);
  watched.addWatcher(watcher);  // still told once per change
  watched.setLocalPosition({1, 0, 0});
  top.setEulerAngles({0, 30, 0});
  middle.setLocalScale({2, 2, 2});
  watched.setParent(&elsewhere);
  elsewhere.setPosition({0, 5, 0});
  EXPECT_EQ(watcher.seen, std::vector<Node*>(5, &watched));
  middle.setLocalPosition({3, 0, 0});  // no longer above it
  watched.removeWatcher(watcher);
  watched.setLocalPosition({2, 0, 0});
  EXPECT_EQ(watcher.seen.size(), 5u);
}

// A change walks only as deep as it must: subtrees already out of date whose stamps nobody
// read are passed over. Random changes, reads, re-parentings and watches over a small forest
// check that every read stamp still tells whether the node moved since its last read, that
// watchers hear of every change, and that world values stay right.
TEST_F(NodeTest, StampsAndWatchersFollowEveryChangeHoweverChangesAndReadsInterleave) {
  constexpr int kNodes = 7;
  std::array<Node*, kNodes> nodes{};
  for (int i = 0; i < kNodes; ++i) {
    Node* parent = i == 0 || i == 4 ? nullptr : nodes[static_cast<size_t>(i < 4 ? i - 1 : 4)];
    nodes[static_cast<size_t>(i)] = &scene().createObject("N" + std::to_string(i), parent).node();
  }
  std::array<CountingWatcher, kNodes> watchers;
  std::array<bool, kNodes> watched{};
  std::array<size_t, kNodes> toldExpected{};
  std::array<uint64_t, kNodes> lastRead{};
  std::array<bool, kNodes> movedSinceRead{};
  for (int i = 0; i < kNodes; ++i)
    lastRead[static_cast<size_t>(i)] = nodes[static_cast<size_t>(i)]->worldStamp();
  const auto changed = [&](const Node& top) {
    for (int i = 0; i < kNodes; ++i) {
      const Node& n = *nodes[static_cast<size_t>(i)];
      if (&n != &top && !n.isChildOf(top)) continue;
      movedSinceRead[static_cast<size_t>(i)] = true;
      toldExpected[static_cast<size_t>(i)] += watched[static_cast<size_t>(i)];
    }
  };
  const auto expectedWorld = [](const Node& n) {
    Mat4 m = Mat4::trs(n.localPosition(), n.localRotation(), n.localScale());
    for (const Node* p = n.parent(); p; p = p->parent())
      m = Mat4::trs(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
  };

  std::mt19937 random(7);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int op = 0; op < 4000; ++op) {
    SCOPED_TRACE("operation " + std::to_string(op));
    const auto i = static_cast<size_t>(pick(kNodes));
    Node& n = *nodes[i];
    switch (pick(6)) {
      case 0:
        n.setLocalPosition({static_cast<float>(pick(9)), static_cast<float>(pick(5)), 1.0f});
        changed(n);
        break;
      case 1:
        n.setLocalEulerAngles({0.0f, static_cast<float>(pick(360)), 0.0f});
        changed(n);
        break;
      case 2: {
        Node* parent = pick(4) == 0 ? nullptr : nodes[static_cast<size_t>(pick(kNodes))];
        const bool refused =
            parent == n.parent() || parent == &n || (parent && parent->isChildOf(n));
        n.setParent(parent, pick(2) == 0);
        if (!refused) changed(n);
        break;
      }
      case 3: {
        const uint64_t stamp = n.worldStamp();
        EXPECT_EQ(stamp != lastRead[i], movedSinceRead[i]) << "node " << i;
        EXPECT_GE(stamp, lastRead[i]);
        lastRead[i] = stamp;
        movedSinceRead[i] = false;
        break;
      }
      case 4: {
        // Asked one way or another, as each brings different caches up to date.
        const Mat4 expected = expectedWorld(n);
        switch (pick(3)) {
          case 0:
            expectNear(n.position(), expected.translationPart());
            break;
          case 1:
            expectNear(n.forward(), expected.transformDirection(Vec3::forward()));
            break;
          default:
            expectNear(n.localToWorld().translationPart(), expected.translationPart());
        }
        break;
      }
      default:
        if (watched[i])
          n.removeWatcher(watchers[i]);
        else
          n.addWatcher(watchers[i]);
        watched[i] = !watched[i];
        break;
    }
    for (size_t w = 0; w < kNodes; ++w)
      ASSERT_EQ(watchers[w].seen.size(), toldExpected[w]) << "watcher of node " << w;
  }
}

// World rotations and world matrices are brought up to date separately; whichever is asked
// first, after changes at any level, both must agree with the chain's product.
TEST_F(NodeTest, WorldValuesAreRightWhicheverIsAskedFirst) {
  Node& top = scene().createObject("Top").node();
  Node& middle = scene().createObject("Middle", &top).node();
  Node& bottom = scene().createObject("Bottom", &middle).node();
  top.setLocalPosition({1, 2, 3});
  top.setLocalEulerAngles({10, 20, 30});
  middle.setLocalPosition({0, 1, 4});
  bottom.setLocalPosition({2, 0, 1});
  bottom.setLocalEulerAngles({0, 45, 0});
  const auto expectChain = [&](const char* after) {
    SCOPED_TRACE(after);
    const Quat rotation = top.localRotation() * middle.localRotation() * bottom.localRotation();
    const Mat4 world =
        Mat4::trs(top.localPosition(), top.localRotation(), top.localScale()) *
        Mat4::trs(middle.localPosition(), middle.localRotation(), middle.localScale()) *
        Mat4::trs(bottom.localPosition(), bottom.localRotation(), bottom.localScale());
    expectNear(bottom.forward(), rotation * Vec3::forward());
    expectNear(bottom.position(), world.translationPart());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(bottom.localToWorld().m[i], world.m[i], 1e-4f);
  };
  (void)bottom.rotation();
  top.setLocalScale({1, 2, 3});
  expectChain("the top scaled, only the rotation asked before");
  middle.setLocalEulerAngles({0, 0, 60});
  (void)bottom.position();
  top.setLocalEulerAngles({-30, 5, 0});
  expectChain("the middle and top turned, only the position asked between");
  bottom.setLocalPosition({-1, 3, 0});
  expectChain("the bottom moved");
}

}  // namespace
}  // namespace dg
