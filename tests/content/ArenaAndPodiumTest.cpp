// The stunt arena's ten courses, the podium set and the AI bikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ContentTestData.h"
#include "content/bike/AIBikeBuilder.h"
#include "content/parts/Palette.h"
#include "content/podium/PodiumBuilder.h"
#include "content/stunt/StuntArenaBuilder.h"
#include "platform/core/Scene.h"
#include "platform/paths/SplinePath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class StuntArenaTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Built anew for each test, so courses one test switches on do not carry over to the next.
    arena_ = StuntArenaBuilder::build(scene(), gameData().stuntArena, Palette::create());
  }
  BuiltStuntArena arena_;
};

TEST_F(StuntArenaTest, EveryLayoutIsACourseOfCheckpointsInOrder) {
  ASSERT_EQ(arena_.layouts.size(), 10u);
  EXPECT_FALSE(arena_.root->activeSelf());
  for (size_t n = 0; n < arena_.layouts.size(); ++n) {
    const BuiltStuntArena::Layout& layout = arena_.layouts[n];
    const StuntArenaData::Layout& data = gameData().stuntArena.layouts[n];
    EXPECT_FALSE(layout.root->activeSelf());
    const Node& holder = layout.checkpointHolder->node();
    // Stops the test on a mismatch, because the loop below relies on the holder having exactly one
    // child per checkpoint.
    ASSERT_EQ(static_cast<size_t>(holder.childCount()), data.checkpoints.size()) << data.name;
    // Declared inside the loop, so gate names must be unique within a course but may recur in
    // another.
    std::set<std::string> names;
    Vec3 from = layout.start->position();
    for (int i = 0; i < holder.childCount(); ++i) {
      const SceneObject& gate = holder.child(i).object();
      EXPECT_EQ(gate.tag(), "WayPoint");
      EXPECT_TRUE(gate.getComponent<BoxCollider>()->isTrigger());
      // Only the first gate starts active.
      EXPECT_EQ(gate.activeSelf(), i == 0) << data.name << " " << gate.name();
      EXPECT_TRUE(names.insert(gate.name()).second);
      // Riding from the previous point, the gate is crossed, not passed edge on.
      const Vec3 arrival = (gate.node().position() - from).normalized();
      // The absolute value accepts a gate crossed from either side. A result above 0.5 means the
      // approach is less than 60 degrees from the gate's forward axis; riding along its plane
      // would give 0.
      EXPECT_GT(std::fabs(dot(arrival, gate.node().forward())), 0.5f)
          << data.name << " " << gate.name();
      // The next gate is judged from this one, so the order of the holder's children is the order
      // of the route.
      from = gate.node().position();
    }
    const Vec3 toFirst = (holder.child(0).position() - layout.start->position()).normalized();
    // Signed this time, as the rider must face the first gate: 0.7 allows about 45 degrees to
    // either side.
    EXPECT_GT(dot(layout.start->forward(), toFirst), 0.7f) << data.name << " starts facing away";
    EXPECT_TRUE(layout.finish->getComponent<BoxCollider>()->isTrigger());
    const auto loops = std::count_if(data.ramps.begin(), data.ramps.end(), [](const auto& r) {
      return r.kind == StuntArenaData::RampKind::Loop;
    });
    // With 6 ramps in the data, 1 of them a loop, the layout must hold 5. Its ramp list can
    // therefore be shorter than the data's, and the indices of the two need not match.
    EXPECT_EQ(layout.ramps.size(), data.ramps.size() - static_cast<size_t>(loops))
        << "every ramp but the loops is solid";
    for (const Ref<SceneObject>& ramp : layout.ramps)
      EXPECT_TRUE(ramp->getComponent<MeshCollider>());
  }
}

TEST_F(StuntArenaTest, ArenaStandsApartFromTheTracks) {
  const Vec3 centre = arena_.root->node().position();
  // Half the longer side: an arena of 300 by 200 reaches 150. With a terrain margin of 100, each
  // knot of that track must then lie more than 750 from the centre.
  const float arenaReach =
      std::max(gameData().stuntArena.size.x, gameData().stuntArena.size.y) * 0.5f;
  for (const TrackData& t : gameData().tracks) {
    for (const TrackSpline::Knot& k : t.controlPoints) {
      EXPECT_GT(distance(Vec3(k.position.x, 0, k.position.z), centre),
                arenaReach + t.terrain.margin + 500.0f);
    }
  }
}

// A ball dropped on a ramp's high end rests on top of it: ramps are solid where they are drawn.
TEST_F(StuntArenaTest, RampsAreSolid) {
  // The arena and its layouts are both built inactive, so the root and the course each have to be
  // switched on before their colliders can stop the ball.
  arena_.root->setActive(true);
  arena_.layouts[0].root->setActive(true);
  const StuntArenaData::Ramp& r = gameData().stuntArena.layouts[0].ramps[0];
  // Pairs the first built ramp with the first ramp in the data, which holds only while that entry
  // is not a loop, as loops are left out of the built list.
  const Node& ramp = arena_.layouts[0].ramps[0]->node();
  SceneObject& ball = scene().createObject("Ball");
  // The point is in the ramp's own space, so it follows the ramp's position and rotation. For a
  // ramp 2 high and 10 long it is 3 up and 4.5 along.
  ball.node().setPosition(ramp.transformPoint({0.0f, r.height + 1.0f, r.length * 0.45f}));
  ball.addComponent<Rigidbody>();
  ball.addComponent<SphereCollider>(0.2f);
  runFor(0.6f);
  // Asks for 60 percent of the height and not the full height, which leaves room for the ball to
  // roll a little way down the slope.
  EXPECT_GT(ball.node().position().y, ramp.position().y + r.height * 0.6f);
}

// Height of the solid surface under a point (from 3 m above it), or -100 with none.
float surfaceUnder(Scene& scene, const Vec3& at) {
  RaycastHit hit;
  // The ray starts 3 above the point and is 20 long, so it finds surfaces down to 17 below it.
  const bool found =
      scene.system<PhysicsWorld>().raycast(at + Vec3(0, 3, 0), Vec3::down(), hit, 20.0f);
  // The value for no hit lies far below the arena, so a lip or landing over nothing fails its
  // closeness check, while a spot under a loop with nothing above the floor still passes.
  return found ? hit.point.y : -100.0f;
}

// Each course's set pieces can be ridden: a flight starts just over its ramp's lip, arches
// above both ends and comes down just over solid ground; a loop starts and ends on the arena's
// floor, rises to its full height, and no ramp stands in its way.
TEST_F(StuntArenaTest, SetPiecesStartAndLandOnSolidGroundWithLoopsClearOfRamps) {
  arena_.root->setActive(true);
  const float floor = arena_.root->node().position().y;
  for (size_t n = 0; n < arena_.layouts.size(); ++n) {
    const BuiltStuntArena::Layout& layout = arena_.layouts[n];
    const StuntArenaData::Layout& data = gameData().stuntArena.layouts[n];
    // One course is active at a time, and it is switched off again at the end of the pass, so the
    // rays cannot hit another course's ramps in the shared arena.
    layout.root->setActive(true);
    step();
    const auto expected = std::count_if(data.ramps.begin(), data.ramps.end(),
                                        [](const auto& r) { return r.setPiece != SetPiece::None; });
    EXPECT_EQ(layout.setPieces.size(), static_cast<size_t>(expected)) << data.name;
    for (const SetPieceSite& site : layout.setPieces) {
      ASSERT_TRUE(site.trigger && site.trigger->getComponent<BoxCollider>()) << data.name;
      if (site.kind == SetPiece::Loop) {
        const SplinePath& path = *site.loop;
        EXPECT_NEAR(path.pointAt(0.0f).y, floor, 0.05f) << data.name;
        EXPECT_NEAR(path.pointAt(1.0f).y, floor, 0.05f) << data.name;
        float top = floor;
        // Takes 101 samples, both ends included, to find the loop's highest point and to probe the
        // ground beneath it.
        for (int i = 0; i <= 100; ++i) {
          const Vec3 p = path.pointAt(static_cast<float>(i) / 100.0f);
          top = std::max(top, p.y);
          // The probe uses the sample's x and z at floor level, not its height on the loop, so it
          // looks for ramps standing in the loop's footprint.
          EXPECT_LT(surfaceUnder(scene(), {p.x, floor, p.z}), floor + 0.05f)
              << data.name << ": a ramp under the loop at " << i << "%";
        }
        EXPECT_GT(top, floor + 10.0f) << data.name;
        // The checks below use launch, top and landing points, which belong to flights and not to
        // loops.
        continue;
      }
      const Vec3 start = site.startPosition->position();
      const Vec3 top = site.topPosition->position();
      const Vec3 landing = site.landingPosition->position();
      // The surface must lie 0.05 to 0.55 below the start: for a start at 2.3, between 1.75 and
      // 2.25. A start sunk into the ramp or floating well above it fails.
      EXPECT_NEAR(surfaceUnder(scene(), start), start.y - 0.3f, 0.25f) << data.name << " lip";
      // Other kinds of flight are checked at the lip only; a jump must also land on something
      // solid and rise above the higher of its two ends.
      if (site.kind == SetPiece::Jump) {
        EXPECT_NEAR(surfaceUnder(scene(), landing), landing.y - 0.3f, 0.25f)
            << data.name << " landing";
        EXPECT_GT(top.y, std::max(start.y, landing.y)) << data.name;
      }
    }
    layout.root->setActive(false);
  }
}

TEST(PodiumTest, ThreeStepsFacingTheirCamera) {
  Engine engine;
  const BuiltPodium podium = PodiumBuilder::build(engine.scenes().activeScene(), Palette::create());
  EXPECT_FALSE(podium.root->activeSelf());
  // Index 0 is the highest stand and index 2 the lowest, so the stands are ordered by place.
  EXPECT_GT(podium.riderStands[0]->position().y, podium.riderStands[1]->position().y);
  EXPECT_GT(podium.riderStands[1]->position().y, podium.riderStands[2]->position().y);
  ASSERT_TRUE(podium.camera && podium.camera->getComponent<Camera>());
  EXPECT_FALSE(podium.camera->activeSelf());
  const Node& eye = podium.camera->node();
  for (const Ref<Node>& stand : podium.riderStands) {
    // Each stand must lie within about 26 degrees of the camera's line of sight, which keeps all
    // of them near the middle of the view.
    EXPECT_GT(dot(eye.forward(), (stand->position() - eye.position()).normalized()), 0.9f);
    // Close to -1 means the two directions are opposed, so the figure looks back along the
    // camera's view.
    EXPECT_LT(dot(stand->forward(), eye.forward()), -0.9f)
        << "a figure on its stand faces the camera";
  }
  for (const Ref<Node>& spot : podium.bikeSpots) EXPECT_NEAR(spot->position().y, 0.0f, 1e-4f);
  EXPECT_GT(podium.fireworks->position().y, podium.riderStands[0]->position().y + 3.0f);
}

TEST(AIBikeTest, EveryAIBikeIsATaggedKinematicBodyWithWheels) {
  Engine engine;
  // Shared by all the bikes, which are built into one scene, so each root needs a name of its own.
  std::set<std::string> names;
  for (size_t i = 0; i < gameData().bikes.aiBikes.size(); ++i) {
    const BuiltAIBike ai = AIBikeBuilder::build(engine.scenes().activeScene(), nullptr,
                                                gameData().bikes, static_cast<int>(i));
    EXPECT_EQ(ai.root->tag(), "AI");
    // A kinematic body is moved by code and not by forces, yet its solid collider still lets other
    // bodies run into it.
    EXPECT_TRUE(ai.body->isKinematic());
    EXPECT_FALSE(ai.root->getComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(ai.frontWheel->object().name(), "Visual_Wheel_Front");
    // Fixes the bike's forward direction as +z; with the wheels swapped it would ride backwards.
    EXPECT_GT(ai.frontWheel->position().z, ai.rearWheel->position().z);
    EXPECT_TRUE(names.insert(ai.root->name()).second);
  }
}

}  // namespace
}  // namespace dg::testing
