// The track builder's promises, checked on the three shipped tracks: the route runs in order
// along the road and round the loop, the start grid lies on the road facing forward, the gates
// span the road, hurdle layouts exist for every knockout level, and the road leaves room for
// the AI riders' aim offsets. A probe ridden round the lap checks the trigger volumes as the
// player's bike meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ContentTestData.h"
#include "content/bike/AIBikeBuilder.h"
#include "content/geometry/RoadProximity.h"
#include "content/parts/Palette.h"
#include "content/track/TrackBuilder.h"
#include "content/track/TrackHurdles.h"
#include "levelrun/HurdelAnimTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/paths/SplinePath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "state/Constants.h"
#include "state/Environment_Class.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

// Rides a kinematic "Player" sphere along the road centre and notes every trigger it enters.
class RoadProbe : public Component {
 public:
  RoadProbe(const RoadSurface& road, float from, float speed)
      : road_(road), at_(from), speed_(speed) {}
  void fixedUpdate() override {
    at_ += speed_ * 0.02f;
    const RoadSurface::Frame f = road_.frameAt(at_);
    node().setPosition(f.position + f.up * 0.6f);
  }
  void onTriggerEnter(Collider& other) override { entered.push_back(other.object().name()); }
  float at() const { return at_; }
  std::vector<std::string> entered;

 private:
  const RoadSurface& road_;
  float at_;
  float speed_;
};

class TrackTest : public EngineFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    data_ = &gameData().tracks[static_cast<size_t>(GetParam() - 1)];
    road_ = std::make_unique<RoadSurface>(data_->surface());
    track_ =
        TrackBuilder::build(scene(), *data_, TrackBuilder::weatherTextures(), Palette::create());
  }
  const TrackData& data() const { return *data_; }
  const RoadSurface& road() const { return *road_; }
  float along(const Vec3& p) const { return road().spline().nearestDistance(p); }

  const TrackData* data_ = nullptr;
  std::unique_ptr<RoadSurface> road_;
  BuiltTrack track_;
};

TEST_P(TrackTest, RoutePointsRunInOrderOnTheRoad) {
  ASSERT_GE(track_.environment.Waypoints.size(), 8u);
  std::set<std::string> names;
  float previous = -1.0f;
  for (const Ref<Node>& w : track_.environment.Waypoints) {
    const SceneObject& point = w->object();
    EXPECT_EQ(point.tag(), "WayPoint");
    const BoxCollider* box = point.getComponent<BoxCollider>();
    ASSERT_TRUE(box && box->isTrigger()) << point.name();
    EXPECT_TRUE(names.insert(point.name()).second) << point.name() << " twice";
    const float s = along(w->position());
    EXPECT_GT(s, previous) << point.name() << " is out of order";
    const RoadSurface::Frame f = road().frameAt(s);
    EXPECT_LT(distance(w->position(), f.position), 0.5f) << point.name() << " is off the road";
    EXPECT_GE(box->size().x, f.width) << point.name() << " does not span the road";
    previous = s;
  }
}

TEST_P(TrackTest, RouteClosesRoundTheLoop) {
  const auto& w = track_.environment.Waypoints;
  float total = 0.0f, widest = 0.0f;
  for (size_t i = 0; i < w.size(); ++i) {
    const float from = along(w[i]->position()), to = along(w[(i + 1) % w.size()]->position());
    const float gap = to > from ? to - from : to + road().length() - from;
    total += gap;
    if (i + 1 < w.size()) widest = std::max(widest, gap);
  }
  EXPECT_NEAR(total, road().length(), 1.0f);
  EXPECT_LE(widest, data().routePointSpacing * 1.2f);
  EXPECT_GT(along(w.front()->position()), data().grid.front)
      << "the first point must lie ahead of the grid";
}

TEST_P(TrackTest, StartSlotsLieOnTheRoadFacingForward) {
  ASSERT_GE(track_.environment.StartPos.size(), 10u);
  const float firstPoint = along(track_.environment.Waypoints.front()->position());
  for (const Ref<Node>& slot : track_.environment.StartPos) {
    const float s = along(slot->position());
    const RoadSurface::Frame f = road().frameAt(s);
    EXPECT_GT(s, 1.0f);
    EXPECT_LT(s, firstPoint) << slot->object().name() << " lies past the first route point";
    EXPECT_LT(std::fabs(dot(slot->position() - f.position, f.right)), f.width * 0.5f - 1.0f)
        << slot->object().name();
    EXPECT_NEAR(dot(slot->position() - f.position, f.up), 0.0f, 0.1f)
        << slot->object().name() << " floats";
    EXPECT_GT(dot(slot->forward(), f.forward), 0.98f) << slot->object().name() << " faces away";
  }
  const int columns = data().grid.columns;
  for (size_t i = static_cast<size_t>(columns); i < track_.environment.StartPos.size(); ++i) {
    EXPECT_LT(along(track_.environment.StartPos[i]->position()),
              along(track_.environment.StartPos[i - static_cast<size_t>(columns)]->position()))
        << "slot " << i + 1 << " should be a row behind slot "
        << i + 1 - static_cast<size_t>(columns);
  }
}

void expectSpansRoad(const SceneObject& gate, const RoadSurface& road, float at) {
  const RoadSurface::Frame f = road.frameAt(at);
  const BoxCollider* box = gate.getComponent<BoxCollider>();
  ASSERT_TRUE(box && box->isTrigger()) << gate.name();
  EXPECT_LT(distance(gate.node().position(), f.position), 0.5f) << gate.name();
  EXPECT_GT(std::fabs(dot(gate.node().forward(), f.forward)), 0.97f)
      << gate.name() << " does not cross the road";
  EXPECT_GE(box->size().x, f.width) << gate.name() << " is narrower than the road";
}

TEST_P(TrackTest, FinishGatesSpanTheRoad) {
  ASSERT_TRUE(track_.finishGate);
  expectSpansRoad(*track_.finishGate, road(), 0.0f);
  ASSERT_EQ(static_cast<bool>(track_.environment.HalfStartFinishObject),
            data().halfFinishAt.has_value());
  if (data().halfFinishAt)
    expectSpansRoad(*track_.environment.HalfStartFinishObject, road(), *data().halfFinishAt);
  ASSERT_TRUE(track_.environment.GameWinCOM_OBJ && track_.environment.GameWinHalf_OBJ);
  EXPECT_FALSE(track_.environment.GameWinCOM_OBJ->activeSelf());
  EXPECT_FALSE(track_.environment.GameWinHalf_OBJ->activeSelf());
}

// The AI aims up to 3 m off a route point along each horizontal axis: every aim lies on the road.
TEST_P(TrackTest, RoadLeavesRoomForTheAIAimOffsets) {
  const RoadProximity near(road());
  for (const Ref<Node>& w : track_.environment.Waypoints) {
    for (int dx = -3; dx <= 2; ++dx) {
      for (int dz = -3; dz <= 2; ++dz) {
        const Vec3 aim = w->position() + Vec3(static_cast<float>(dx), 0.0f, static_cast<float>(dz));
        const RoadProximity::Near n = near.nearest(aim.x, aim.z);
        EXPECT_LT(n.distance, n.halfWidth - 0.4f)
            << w->object().name() << " aim " << dx << "," << dz;
      }
    }
  }
}

TEST_P(TrackTest, FillsTheEnvironmentRecord) {
  const Environment_Class& e = track_.environment;
  ASSERT_TRUE(e.EnvironmentLevel_OBJ);
  const Node& root = e.EnvironmentLevel_OBJ->node();
  EXPECT_EQ(root.parent(), nullptr);
  ASSERT_FALSE(e.Waypoints.empty() || e.StartPos.empty());
  EXPECT_TRUE(e.Waypoints.front()->isChildOf(root) && e.StartPos.front()->isChildOf(root));
  EXPECT_EQ(e.Additionalpoints.size(), e.Waypoints.size());
  for (const TexturePtr& t : {e.GreenRoad_Tex, e.GreenGroundTex, e.DesertRoad_Tex,
                              e.DesertGroundTex, e.SnowRoad_Tex, e.SnowGroundTex}) {
    EXPECT_TRUE(t);
  }
  EXPECT_TRUE(e.EnvironmentRoad_Mat && e.EnvironmentGround_Mat && e.GameWinCOM_OBJ &&
              e.GameWinHalf_OBJ);
  EXPECT_TRUE(e.StartCameraAnim_transform && e.SpecialWaypoint && e.Hurdles_Parent);
  EXPECT_FALSE(e.SpecialWaypoint->object().activeSelf());
  EXPECT_EQ(static_cast<bool>(e.HalfStartFinishObject), data().halfFinishAt.has_value());
}

TEST_P(TrackTest, DrawnTrianglesStayWithinBudget) {
  EXPECT_LT(track_.drawnTriangles(), 100000u);
  size_t walkable = 0;
  for (const auto& m : track_.walkableMeshes) walkable += m->triangleCount();
  EXPECT_LT(walkable, 60000u);
}

// A probe ridden once round the lap from the grid meets every route point in order, each once,
// the finish gate, the half-lap gate where there is one, every AI jump zone and every mud zone,
// and no hurdle (the layouts are switched off).
TEST_P(TrackTest, ALapMeetsTheTriggersInRidingOrder) {
  SceneObject& bike = scene().createObject("Probe");
  bike.setTag("Player");
  bike.node().setPosition(track_.environment.StartPos.front()->position() + Vec3(0, 0.6f, 0));
  bike.addComponent<Rigidbody>().setKinematic(true);
  bike.addComponent<SphereCollider>(0.5f);
  RoadProbe& probe = bike.addComponent<RoadProbe>(road(), data().grid.front, 40.0f);
  const float lap = road().length() - data().grid.front + 2.0f;
  runFor(lap / 40.0f);

  std::vector<std::string> route;
  for (const std::string& n : probe.entered) {
    if (n.rfind("WayPoint_", 0) == 0) route.push_back(n);
  }
  std::vector<std::string> expected;
  for (const Ref<Node>& w : track_.environment.Waypoints) expected.push_back(w->object().name());
  EXPECT_EQ(route, expected);
  const auto count = [&](const std::string& name) {
    return std::count(probe.entered.begin(), probe.entered.end(), name);
  };
  EXPECT_EQ(count("StartFinish"), 1);
  EXPECT_EQ(count("HalfFinish"), data().halfFinishAt ? 1 : 0);
  EXPECT_EQ(count("AIJumpZone"), static_cast<long>(track_.jumps.size()));
  EXPECT_EQ(count("JumpTrigger"), static_cast<long>(track_.jumps.size()));
  for (const Ref<SceneObject>& mud : track_.mudZones)
    EXPECT_EQ(count(mud->name()), 1) << mud->name();
  for (const std::string& n : probe.entered)
    EXPECT_EQ(n.rfind("Hurdle_", 0), std::string::npos) << n;
  for (const std::string& n : probe.entered)
    EXPECT_EQ(n.find("Restricted"), std::string::npos) << n;
}

// Each tabletop and double carries the set piece its data names; its flight starts just over
// the lip and comes down just over the road, arching above both.
TEST_P(TrackTest, JumpSetPiecesFlyFromTheLipToTheRoad) {
  std::vector<SetPiece> expected;
  for (size_t i = 0; i < data().jumps.size(); ++i) {
    if (data().jumps[i].kind != RoadSurface::JumpKind::Rollers)
      expected.push_back(data().jumpSetPieces[i]);
  }
  ASSERT_EQ(track_.jumps.size(), expected.size());
  step();
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  const auto surfaceUnder = [&](const Vec3& p) {
    RaycastHit hit;
    return world.raycast(p + Vec3(0, 3, 0), Vec3::down(), hit, 20.0f) ? hit.point.y : -100.0f;
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    const SetPieceSite& site = track_.jumps[i].setPiece;
    EXPECT_EQ(site.kind, expected[i]);
    const Vec3 start = site.startPosition->position(), landing = site.landingPosition->position();
    EXPECT_NEAR(surfaceUnder(start), start.y - 0.3f, 0.2f) << "jump " << i;
    EXPECT_NEAR(surfaceUnder(landing), landing.y - 0.3f, 0.2f) << "jump " << i;
    EXPECT_GT(site.topPosition->position().y, std::max(start.y, landing.y)) << "jump " << i;
    EXPECT_GT(along(landing), along(start) + 8.0f) << "jump " << i;
  }
}

// Each loop's run-in starts and its run-out ends on solid ground under the path, on the lane
// beside the road the AI riders keep out of, and the turn stands up over the road.
TEST_P(TrackTest, LoopsStandOnTheirLaneWithEntryAndExitOnTheRoad) {
  ASSERT_FALSE(data().loops.empty());
  ASSERT_EQ(track_.loops.size(), data().loops.size());
  step();
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  const RoadProximity near(road());
  for (size_t i = 0; i < track_.loops.size(); ++i) {
    const TrackData::Loop& loop = data().loops[i];
    const SplinePath& path = *track_.loops[i].setPiece.loop;
    for (const float s : {0.0f, 1.0f}) {
      const Vec3 end = path.pointAt(s);
      RaycastHit hit;
      ASSERT_TRUE(world.raycast(end + Vec3(0, 2, 0), Vec3::down(), hit, 6.0f))
          << "loop " << i << " at " << s;
      EXPECT_NEAR(hit.point.y, end.y, 0.1f) << "loop " << i << " at " << s;
      EXPECT_TRUE(hit.collider->compareTag(Constants::GroundTag)) << "loop " << i << " at " << s;
      EXPECT_NEAR(along(end), s == 0.0f ? loop.at : loop.end(), 1.0f) << "loop " << i;
    }
    float highest = -1e9f;
    for (int k = 0; k <= 100; ++k) {
      const Vec3 p = path.pointAt(static_cast<float>(k) / 100.0f);
      highest = std::max(highest, p.y - road().frameAt(along(p)).position.y);
      // Within the spacing of the centre line's samples.
      EXPECT_GE(near.nearest(p.x, p.z).distance,
                TrackData::kAiRidersReach + loop.width * 0.5f - 0.25f)
          << "loop " << i << " at " << k << "%";
    }
    EXPECT_NEAR(highest, 2.0f * loop.radius, 0.5f) << "loop " << i;
    // A rider too slow to be carried round rides on through the drawn loop: nothing solid
    // stands across the lane.
    const Vec3 from = path.pointAt(0.0f) + Vec3(0, 1, 0);
    const Vec3 ahead = path.pointAt(0.02f) - path.pointAt(0.0f);
    RaycastHit wall;
    EXPECT_FALSE(
        world.raycast(from, Vec3(ahead.x, 0, ahead.z).normalized(), wall, loop.end() - loop.at))
        << "loop " << i << " hit " << (wall.object ? wall.object->name() : "");
    const Vec3 foot = track_.loops[i].setPiece.trigger->node().position();
    EXPECT_NEAR(along(foot), loop.at, 2.0f) << "the entry trigger stands at the loop's foot";
    EXPECT_TRUE(track_.loops[i].lane->compareTag(Constants::LoopLaneTag));
  }
}

TEST_P(TrackTest, GroundHoldsABikeUp) {
  SceneObject& ball = scene().createObject("Ball");
  const Vec3 slot = track_.environment.StartPos.front()->position();
  ball.node().setPosition(slot + Vec3(0, 2.0f, 0));
  ball.addComponent<Rigidbody>();
  ball.addComponent<SphereCollider>(0.4f);
  runFor(2.0f);
  EXPECT_NEAR(ball.node().position().y, slot.y + 0.4f, 0.2f);
}

// Follows the route the way the AI riders do: the next point once within 5 m of the current
// one, aiming up to 3 m off it; and notes how far from the road's centre line it ever was.
class RouteFollower : public Component {
 public:
  RouteFollower(const BuiltTrack& track, const RoadSurface& road) : track_(track), near_(road) {}
  void update() override {
    NavMeshAgent* agent = getComponent<NavMeshAgent>();
    agent->setSpeed(20.0f);
    if (!started_) {
      started_ = agent->setDestination(track_.environment.Waypoints[0]->position());
      return;
    }
    if (!agent->pathPending() && agent->remainingDistance() < 5.0f &&
        next_ + 1 < track_.environment.Waypoints.size()) {
      ++next_;
      Random& r = Engine::current().random();
      const Vec3 aim(static_cast<float>(r.range(-3, 3)), 0.0f, static_cast<float>(r.range(-3, 3)));
      agent->setDestination(track_.environment.Waypoints[next_]->position() + aim);
    }
    const Vec3 p = node().position();
    const RoadProximity::Near n = near_.nearest(p.x, p.z);
    widest = std::max(widest, n.distance - n.halfWidth);
  }
  size_t reached() const { return next_; }
  float widest = -1e9f;

 private:
  const BuiltTrack& track_;
  RoadProximity near_;
  size_t next_ = 0;
  bool started_ = false;
};

// An AI bike on the navigation mesh of the road rides the route point after point, aims and
// all, without leaving the road and its shoulders.
TEST_P(TrackTest, AnAIRiderFollowsTheRouteOnTheRoad) {
  const BuiltAIBike ai = AIBikeBuilder::build(scene(), nullptr, gameData().bikes, 0);
  ai.root->node().setPositionAndRotation(track_.environment.StartPos[1]->position(),
                                         track_.environment.StartPos[1]->rotation());
  ASSERT_TRUE(scene().system<NavMesh>().build());
  RouteFollower& follower = ai.root->addComponent<RouteFollower>(track_, road());
  runFor(30.0f);
  EXPECT_GE(follower.reached(), 20u);
  EXPECT_LT(follower.widest, data().shoulderWidth) << "the rider left the road";
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Track" + std::to_string(info.param); });

// Every knockout level finds its hurdle layout on its track: hurdles on the road, "Hurdle"
// triggers, all layouts switched off until a ride picks one.
TEST(TrackHurdleTest, EveryKnockOutLevelHasItsLayout) {
  Engine engine;
  const Palette palette = Palette::create();
  std::vector<BuiltTrack> tracks;
  for (const TrackData& t : gameData().tracks) {
    tracks.push_back(TrackBuilder::build(engine.scenes().activeScene(), t,
                                         TrackBuilder::weatherTextures(), palette));
  }
  for (const LevelInfo_class& level : gameData().knockOutLevels) {
    const BuiltTrack& track = tracks[static_cast<size_t>(level.TrackNo - 1)];
    ASSERT_LT(level.HurdleValue, track.environment.Hurdles_Parent->childCount())
        << level.Level_Name;
    const Node& layout = track.environment.Hurdles_Parent->child(level.HurdleValue);
    EXPECT_FALSE(layout.object().activeSelf()) << level.Level_Name;
    ASSERT_GT(layout.childCount(), 0) << level.Level_Name;
    const RoadSurface road = gameData().tracks[static_cast<size_t>(level.TrackNo - 1)].surface();
    for (const Node* h : layout.children()) {
      EXPECT_EQ(h->object().tag(), "Hurdle");
      const BoxCollider* box = h->object().getComponent<BoxCollider>();
      ASSERT_TRUE(box && box->isTrigger());
      const RoadSurface::Frame f = road.frameAt(road.spline().nearestDistance(h->position()));
      const float free = f.width - box->size().x;
      EXPECT_GE(free, 6.0f) << "a hurdle of " << level.Level_Name
                            << " leaves too little road to pass";
      EXPECT_LE(std::fabs(dot(h->position() - f.position, f.right)) + box->size().x * 0.5f,
                f.width * 0.5f + 0.01f);
      // Its warning lies across the road before it and rocks its own bars.
      const HurdelAnimTrigger* warning =
          h->object().getComponentInChildren<HurdelAnimTrigger>(true);
      ASSERT_NE(warning, nullptr) << level.Level_Name;
      const float ahead = road.spline().nearestDistance(h->position()) -
                          road.spline().nearestDistance(warning->node().position());
      EXPECT_NEAR(math::repeat(ahead, road.length()), TrackHurdles::kWarningDistance, 1.0f)
          << level.Level_Name;
      EXPECT_EQ(&warning->Anim->node().parent()->object(), &h->object());
      EXPECT_FALSE(warning->Anim->enabled());
    }
  }
}

}  // namespace
}  // namespace dg::testing
