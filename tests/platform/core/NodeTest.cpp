/*
 * Checks that nodes in a scene tree give the right world pose and that a watch on a node hears of
 * what moves it. The first tests pin exact poses and parenting rules; a table of single changes
 * then settles what counts as news. Last come random operations compared with a simple model, and
 * a three-node chain asked for its world values in varying order. The watch tests share one cycle:
 * markSeen() clears the news, and the next move that reaches the node tells the watch once.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace dg {
namespace {

using testing::expectNear;

class NodeTest : public testing::EngineFixture {};

TEST_F(NodeTest, ChildWorldPoseFollowsTheParent) {
  Node& parent = scene().createObject("P").node();
  Node& child = scene().createObject("C", &parent).node();
  child.setLocalPosition({0, 0, 2});
  parent.setPosition({1, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  // The parent's quarter turn takes local z to world x, so the child's 2 units ahead land at 1 + 2
  // = 3.
  expectNear(child.position(), {3, 0, 0});
  expectNear(child.forward(), Vec3::right());
  parent.setLocalScale({2, 2, 2});
  // Scale acts on the offset but not on the parent's own place: 1 + 2 * 2 = 5. The inverse undoes
  // it: 5 - 1 = 4 along x, turned back to z, halved to 2.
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
  // With false the local values stay and the world pose may change. b still sits at the origin,
  // unturned, so c's world position must equal its local one.
  c.setParent(&b, false);
  expectNear(c.position(), c.localPosition());
  EXPECT_EQ(b.childCount(), 1);
  EXPECT_EQ(a.childCount(), 0);
}

TEST_F(NodeTest, CyclesAreRefused) {
  Node& a = scene().createObject("A").node();
  Node& b = scene().createObject("B", &a).node();
  // b already hangs under a, so this would close a loop. The call is ignored and both links stay
  // as they were, with a still a root.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

// Counts the calls that bring it news.
struct CountingWatch : NodeWatch {
  void onMoved() override { ++told; }
  int told = 0;
};

// Top > Middle > Watched > Below, and Elsewhere apart, each placed once, with a watch on
// Watched that has seen it as it is.
struct WatchedForest {
  // The positions are set before the watch is attached, and markSeen() clears the news a new watch
  // starts with, so told begins at 0.
  explicit WatchedForest(Scene& scene)
      : top(scene.createObject("Top").node()),
        middle(scene.createObject("Middle", &top).node()),
        watched(scene.createObject("Watched", &middle).node()),
        below(scene.createObject("Below", &watched).node()),
        elsewhere(scene.createObject("Elsewhere").node()),
        sibling(scene.createObject("Sibling", &middle).node()) {
    for (Node* n : {&top, &middle, &watched, &below, &elsewhere, &sibling})
      n->setLocalPosition({1, 0, 0});
    watch.watch(watched);
    watch.markSeen();
  }
  // Members are initialised in this order, whatever the initialiser list says; a node must come
  // after the one it takes as parent, or it would be passed an unbound reference.
  Node &top, &middle, &watched, &below, &elsewhere, &sibling;
  CountingWatch watch;
};

struct MoveCase {
  const char* what;
  bool news;
  void (*change)(WatchedForest&);
  // Done before the change, with its news marked seen.
  void (*before)(WatchedForest&) = nullptr;
};

// Shared by the two cases that need Watched to have left Middle before their change: the new
// parent's moves then count and the old one's do not.
void moveUnderElsewhere(WatchedForest& f) {
  f.watched.setParent(&f.elsewhere);
}

// Re-parenting that keeps the world pose is news too, though the node stays where it was; a
// refused or repeated parent is not.
const MoveCase kMoveCases[] = {
    {"its own position", true, [](WatchedForest& f) { f.watched.setLocalPosition(Vec3(2, 0, 0)); }},
    {"its own turn", true, [](WatchedForest& f) { f.watched.setLocalEulerAngles(Vec3(0, 30, 0)); }},
    {"its own scale", true, [](WatchedForest& f) { f.watched.setLocalScale(Vec3(2, 2, 2)); }},
    {"its world pose", true, [](WatchedForest& f) { f.watched.setPositionAndRotation({}, {}); }},
    {"its parent moved", true, [](WatchedForest& f) { f.middle.setPosition(Vec3(0, 5, 0)); }},
    {"the top turned", true, [](WatchedForest& f) { f.top.setEulerAngles(Vec3(0, 90, 0)); }},
    {"its parent scaled", true, [](WatchedForest& f) { f.middle.setLocalScale(Vec3(3, 3, 3)); }},
    {"re-parented, keeping the world pose", true,
     [](WatchedForest& f) { f.watched.setParent(&f.elsewhere); }},
    {"re-parented, keeping the local values", true,
     [](WatchedForest& f) { f.watched.setParent(&f.elsewhere, false); }},
    {"made a root", true, [](WatchedForest& f) { f.watched.setParent(nullptr); }},
    {"its parent re-parented", true, [](WatchedForest& f) { f.middle.setParent(&f.elsewhere); }},
    {"its new parent moved", true, [](WatchedForest& f) { f.elsewhere.setPosition(Vec3(0, 0, 7)); },
     moveUnderElsewhere},
    {"its former parent moved", false,
     [](WatchedForest& f) { f.middle.setPosition(Vec3(0, 0, 7)); }, moveUnderElsewhere},
    {"a node below it moved", false,
     [](WatchedForest& f) { f.below.setLocalPosition(Vec3(0, 9, 0)); }},
    {"a sibling moved", false, [](WatchedForest& f) { f.sibling.setLocalPosition(Vec3(0, 9, 0)); }},
    {"a node elsewhere moved", false,
     [](WatchedForest& f) { f.elsewhere.setPosition(Vec3(0, 9, 0)); }},
    {"its world values read", false,
     [](WatchedForest& f) {
       (void)f.watched.position();
       (void)f.watched.forward();
       (void)f.below.localToWorld();
     }},
    {"its sibling order changed", false, [](WatchedForest& f) { f.watched.setSiblingIndex(1); }},
    {"given the parent it has", false, [](WatchedForest& f) { f.watched.setParent(&f.middle); }},
    {"a re-parenting refused as a cycle", false,
     [](WatchedForest& f) { f.middle.setParent(&f.below); }},
};

TEST_F(NodeTest, AWatchHasNewsOfEveryMoveOfItsNodeAndOfNothingElse) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.what);
    WatchedForest forest(scene());
    if (c.before) {
      c.before(forest);
      // The preparation is itself a move and has told the watch once. Without these two lines the
      // case could not tell that news from the change's own.
      forest.watch.markSeen();
      forest.watch.told = 0;
    }
    c.change(forest);
    EXPECT_EQ(forest.watch.moved(), c.news);
    EXPECT_EQ(forest.watch.told, c.news ? 1 : 0);
  }
}

TEST_F(NodeTest, AWatchIsToldOnceUntilItsNodeIsMarkedSeen) {
  WatchedForest forest(scene());
  CountingWatch fresh;
  fresh.watch(forest.below);
  EXPECT_TRUE(fresh.moved()) << "a new watch has news: nothing of its node is mirrored yet";
  fresh.watch(forest.below);
  // Both moves reach Watched, the second through Top, but the first leaves news unseen, so the
  // second adds no call.
  forest.watched.setLocalPosition({2, 0, 0});
  forest.top.setLocalPosition({0, 3, 0});
  EXPECT_EQ(forest.watch.told, 1);
  forest.watch.markSeen();
  EXPECT_FALSE(forest.watch.moved());
  forest.top.setLocalPosition({0, 4, 0});
  EXPECT_EQ(forest.watch.told, 2);
  EXPECT_EQ(fresh.told, 0) << "its news came with the watch";

  forest.watch.markSeen();
  forest.watch.stopWatching();
  forest.watched.setLocalPosition({5, 0, 0});
  EXPECT_EQ(forest.watch.told, 2);
  EXPECT_EQ(forest.watch.watched(), nullptr);
  {
    CountingWatch outlived;
    SceneObject& gone = scene().createObject("Gone");
    outlived.watch(gone.node());
    gone.destroy();
    step(1);
    EXPECT_EQ(outlived.watched(), nullptr) << "the watch ends with its node";
  }
}

// A change walks only as deep as it must: subtrees already out of date whose watches all
// have news are passed over. Random changes, reads, re-parentings and watches over a small
// forest check that every watch still tells whether its node moved since it was marked seen,
// that it is told of the first news, and that world values stay right.
TEST_F(NodeTest, WatchesFollowEveryChangeHoweverChangesAndReadsInterleave) {
  constexpr int kNodes = 7;
  std::array<Node*, kNodes> nodes{};
  for (int i = 0; i < kNodes; ++i) {
    // Gives a chain 0 > 1 > 2 > 3 and a second root 4 with children 5 and 6. Below 4 the parent is
    // the node before; for 5 and 6 it is nodes[4].
    Node* parent = i == 0 || i == 4 ? nullptr : nodes[static_cast<size_t>(i < 4 ? i - 1 : 4)];
    nodes[static_cast<size_t>(i)] = &scene().createObject("N" + std::to_string(i), parent).node();
  }
  std::array<CountingWatch, kNodes> watches;
  std::array<int, kNodes> toldExpected{};
  std::array<bool, kNodes> newsExpected{};
  for (size_t i = 0; i < kNodes; ++i) {
    watches[i].watch(*nodes[i]);
    newsExpected[i] = true;
  }
  // The model of a change: it reaches top and the nodes below it. A call is expected only from a
  // watch that is attached and has no news pending, so two moves in a row without a markSeen() add
  // 1, not 2.
  const auto changed = [&](const Node& top) {
    for (size_t i = 0; i < kNodes; ++i) {
      const Node& n = *nodes[i];
      if (&n != &top && !n.isChildOf(top)) continue;
      if (!newsExpected[i] && watches[i].watched()) ++toldExpected[i];
      newsExpected[i] = true;
    }
  };
  // Works the matrix out afresh from local values alone, each ancestor multiplied on the left, so
  // it shares none of the cached world values it is compared with.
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
    CountingWatch& watch = watches[i];
    switch (pick(6)) {
      case 0:
        n.setLocalPosition({static_cast<float>(pick(9)), static_cast<float>(pick(5)), 1.0f});
        // News is expected even when the drawn position equals the one the node has, as the model
        // does not compare values.
        changed(n);
        break;
      case 1:
        n.setLocalEulerAngles({0.0f, static_cast<float>(pick(360)), 0.0f});
        changed(n);
        break;
      case 2: {
        Node* parent = pick(4) == 0 ? nullptr : nodes[static_cast<size_t>(pick(kNodes))];
        // Worked out before the call, which may change n's parent. The present parent, n itself
        // and a node below n must all leave the tree and the watches as they are; null for a root
        // is the first of these.
        const bool refused =
            parent == n.parent() || parent == &n || (parent && parent->isChildOf(n));
        n.setParent(parent, pick(2) == 0);
        if (!refused) changed(n);
        break;
      }
      case 3:
        if (!watch.watched()) break;
        EXPECT_EQ(watch.moved(), newsExpected[i]) << "node " << i;
        watch.markSeen();
        newsExpected[i] = false;
        break;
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
        if (watch.watched()) {
          watch.stopWatching();
        } else {
          watch.watch(n);
          newsExpected[i] = true;
        }
        break;
    }
    // All watches are compared after each operation, so a call to the wrong node's watch, or one
    // caused by a mere read, shows at once.
    for (size_t w = 0; w < kNodes; ++w)
      ASSERT_EQ(watches[w].told, toldExpected[w]) << "watch of node " << w;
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
    // Scale has no part in this product, so forward must stay a pure turn even under the top's
    // uneven scale.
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
  // The middle's turn has been followed by position() alone, so a rotation kept from before must
  // not pass for current when forward() is asked.
  top.setLocalEulerAngles({-30, 5, 0});
  expectChain("the middle and top turned, only the position asked between");
  bottom.setLocalPosition({-1, 3, 0});
  expectChain("the bottom moved");
}

}  // namespace
}  // namespace dg
