#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

// A flat floor of 1 m squares facing up, leaving out the squares `hole` names.
std::shared_ptr<Mesh> floorMesh(int x0, int z0, int x1, int z1,
                                const std::function<bool(int, int)>& hole = {}) {
  auto m = std::make_shared<Mesh>();
  m->name = "Floor";
  for (int x = x0; x < x1; ++x) {
    for (int z = z0; z < z1; ++z) {
      if (hole && hole(x, z)) continue;
      const uint32_t base = static_cast<uint32_t>(m->positions.size());
      const float fx = static_cast<float>(x), fz = static_cast<float>(z);
      m->positions.insert(m->positions.end(),
                          {{fx, 0, fz}, {fx, 0, fz + 1}, {fx + 1, 0, fz}, {fx + 1, 0, fz + 1}});
      m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
  }
  return m;
}

class NavTest : public EngineFixture {
 protected:
  NavMesh& nav() { return scene().system<NavMesh>(); }

  SceneObject& walkable(std::shared_ptr<Mesh> mesh) {
    SceneObject& o = scene().createObject("Walkable");
    o.addComponent<NavMeshSource>(std::move(mesh));
    return o;
  }

  NavMeshAgent& agent(const std::string& name, const Vec3& at) {
    SceneObject& o = scene().createObject(name);
    o.node().setPosition(at);
    return o.addComponent<NavMeshAgent>();
  }

  // Runs frames until every agent is within its stopping distance, or the time runs out.
  bool arrive(const std::vector<NavMeshAgent*>& agents, float seconds) {
    return driver().runUntil(
        [&] {
          for (NavMeshAgent* a : agents) {
            if (a->pathPending() ||
                a->remainingDistance() >= std::max(a->stoppingDistance(), 0.05f))
              return false;
          }
          return true;
        },
        seconds);
  }
};

TEST_F(NavTest, AgentWalksAroundAnObstacleToItsDestination) {
  // A 40 x 40 m floor with a 6 x 20 m hole between start and goal.
  walkable(floorMesh(-20, -20, 20, 20,
                     [](int x, int z) { return x >= -3 && x < 3 && z >= -10 && z < 10; }));
  ASSERT_TRUE(nav().build());
  NavMeshAgent& a = agent("Rider", {-10, 0, 0});
  a.setSpeed(6.0f);
  a.setStoppingDistance(0.5f);
  step(1);
  ASSERT_TRUE(a.setDestination({10, 0, 0}));
  step(2);
  EXPECT_TRUE(a.hasPath());
  EXPECT_FALSE(a.pathPending());
  EXPECT_GT(a.remainingDistance(), 25.0f);  // the way round, not the 20 m straight line
  bool crossedHole = false;
  const bool arrived = driver().runUntil(
      [&] {
        const Vec3 p = a.node().position();
        crossedHole |= p.x > -3 && p.x < 3 && p.z > -10 && p.z < 10;
        return a.remainingDistance() < a.stoppingDistance();
      },
      20.0f);
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(crossedHole);
  EXPECT_LT(distance(a.node().position(), {10, 0, 0}), 0.6f);
  EXPECT_TRUE(a.hasPath());
  runFor(1.0f);
  EXPECT_LT(a.velocity().magnitude(), 0.1f);  // stopped at the stopping distance
}

TEST_F(NavTest, SpeedWrittenEachFrameCapsTheAgentAndVelocityFollows) {
  walkable(floorMesh(-5, -5, 60, 5));
  NavMeshAgent& a = agent("Rider", {0, 0, 0});
  a.setAcceleration(20.0f);
  a.setDestination({55, 0, 0});
  float fastest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    a.setSpeed(4.0f);
    step(1);
    fastest = std::max(fastest, a.velocity().magnitude());
  }
  EXPECT_NEAR(fastest, 4.0f, 0.05f);
  EXPECT_GT(a.velocity().x, 3.9f);
  EXPECT_NEAR(a.node().position().y, 0.0f, 0.1f);  // on the floor, within a cell height
  // The node faces where it goes.
  EXPECT_GT(a.node().forward().x, 0.99f);
}

TEST_F(NavTest, ResetPathStopsTheAgent) {
  walkable(floorMesh(-5, -5, 60, 5));
  NavMeshAgent& a = agent("Rider", {0, 0, 0});
  a.setDestination({50, 0, 0});
  runFor(1.0f);
  a.resetPath();
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.remainingDistance(), 0.0f);
  runFor(2.0f);
  const float x = a.node().position().x;
  runFor(1.0f);
  EXPECT_NEAR(a.node().position().x, x, 0.01f);
}

TEST_F(NavTest, MeshIsBuiltWhenASourceIsActivatedLater) {
  SceneObject& track = walkable(floorMesh(-5, -5, 30, 5));
  track.setActive(false);
  NavMeshAgent& a = agent("Rider", {0, 0, 0});
  a.setDestination({20, 0, 0});
  step(2);
  EXPECT_FALSE(nav().isBuilt());
  EXPECT_FALSE(a.isOnNavMesh());
  track.setActive(true);  // the level set-up switches the track on
  step(1);
  EXPECT_TRUE(nav().isBuilt());
  EXPECT_TRUE(a.isOnNavMesh());
  a.setStoppingDistance(0.3f);
  EXPECT_TRUE(arrive({&a}, 15.0f));
}

TEST_F(NavTest, NodeMovedByGameCodePutsTheAgentThere) {
  walkable(floorMesh(-20, -5, 20, 5));
  // Moved on a frame that starts a crowd step and on one in the middle of a step.
  for (const int frames : {25, 26}) {
    SCOPED_TRACE(frames);
    NavMeshAgent& a = agent("Rider", {-15, 0, 0});
    a.setDestination({15, 0, 0});
    step(frames);
    a.node().setPosition({10, 0, 0});  // placed on the start grid
    step(1);
    EXPECT_GT(a.node().position().x, 9.9f);
    EXPECT_LT(a.remainingDistance(), 5.5f);
    a.object().destroy();
    step(1);
  }
}

TEST_F(NavTest, NodeMovesTheSameDistanceEveryFrameAtAnyFrameRate) {
  walkable(floorMesh(-5, -5, 60, 5));
  NavMeshAgent& a = agent("Rider", {0, 0, 0});
  step(1);
  for (const float fps : {100.0f, 60.0f, 50.0f, 30.0f, 20.0f}) {
    SCOPED_TRACE(fps);
    driver().setFrameSeconds(1.0f / fps);
    ASSERT_TRUE(a.warp({0, 0, 0}));
    a.setDestination({55, 0, 0});
    runFor(1.0f);  // up to its top speed of 3.5 m/s
    const float expected = 3.5f / fps;
    for (int i = 0; i < 20; ++i) {
      const float x = a.node().position().x;
      step(1);
      EXPECT_NEAR(a.node().position().x - x, expected, 0.03f * expected) << "frame " << i;
      EXPECT_NEAR(a.remainingDistance(), 55.0f - a.node().position().x, 0.05f);
    }
  }
}

TEST_F(NavTest, TurningKeepsTheRollGameCodeGaveAndALeanKeepsTheSpeed) {
  walkable(floorMesh(-20, -20, 20, 20));
  NavMeshAgent& a = agent("Rider", {0, 0, -15});
  a.setDestination({0, 0, 15});
  runFor(1.0f);
  ASSERT_GT(a.velocity().z, 3.4f);  // at its top speed of 3.5 m/s
  const float before = a.node().position().z;
  for (int i = 0; i < 100; ++i) {
    Vec3 e = a.node().eulerAngles();
    a.node().setEulerAngles({e.x, e.y, 20.0f});  // lean, as the AI rider does each frame
    step(1);
  }
  EXPECT_NEAR(a.node().eulerAngles().z, 20.0f, 0.5f);
  EXPECT_GT(a.node().forward().z, 0.95f);
  // Turned, not moved: the agent is not put down again and goes on at its speed.
  EXPECT_GT(a.velocity().z, 3.4f);
  EXPECT_NEAR(a.node().position().z - before, 7.0f, 0.2f);
}

TEST_F(NavTest, AgentsPassEachOtherOnANarrowTrack) {
  // A 5 m wide, 60 m long strip; two riders start at opposite ends, two more follow one.
  walkable(floorMesh(-30, -2, 30, 3));
  std::vector<NavMeshAgent*> riders = {&agent("A", {-25, 0, 0}), &agent("B", {25, 0, 0}),
                                       &agent("C", {-22, 0, 1}), &agent("D", {-22, 0, -1})};
  const Vec3 goals[] = {{25, 0, 0}, {-25, 0, 0}, {20, 0, 1}, {15, 0, -1}};
  for (size_t i = 0; i < riders.size(); ++i) {
    riders[i]->setSpeed(6.0f);
    riders[i]->setStoppingDistance(1.5f);
    riders[i]->setDestination(goals[i]);
  }
  EXPECT_TRUE(arrive(riders, 30.0f));
}

TEST_F(NavTest, QueriesSnapAndPlanOnTheBuiltMesh) {
  walkable(floorMesh(-20, -20, 20, 20,
                     [](int x, int z) { return x >= -3 && x < 3 && z >= -10 && z < 10; }));
  Vec3 onMesh;
  EXPECT_FALSE(nav().samplePosition({0, 0, 0}, onMesh, 1.0f));  // nothing built yet
  nav().build();
  ASSERT_TRUE(nav().samplePosition({-10, 1, 0}, onMesh, 2.0f));
  EXPECT_NEAR(onMesh.y, 0.0f, 0.25f);
  EXPECT_FALSE(nav().samplePosition({0, 0, 0}, onMesh, 1.0f));  // in the hole
  std::vector<Vec3> corners;
  ASSERT_TRUE(nav().calculatePath({-10, 0, 0}, {10, 0, 0}, corners));
  EXPECT_GT(corners.size(), 2u);
  EXPECT_LT(distance(corners.back(), {10, 0, 0}), 0.3f);
}

TEST_F(NavTest, BrokenSourceIsReportedAndTheRestStillBuilds) {
  auto broken = floorMesh(-5, -5, 5, 5);
  broken->name = "BrokenRoad";
  broken->indices.insert(broken->indices.end(), {0, 1, 9999});
  walkable(broken);
  EXPECT_TRUE(nav().build());
  EXPECT_TRUE(logged("error: Navigation source \"BrokenRoad\": 1 triangles"));
}

}  // namespace
}  // namespace dg::testing
