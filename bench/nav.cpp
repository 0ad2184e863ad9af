// Navigation on a track-sized scene: building the mesh from the 1.4 km road, and ten agents
// riding it from route point to route point as the AI riders do (speed written every frame,
// next point once the remaining distance is below 5 m).
//
//   build/bench/bench_nav --benchmark_min_time=2

#include <benchmark/benchmark.h>

#include "TrackScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"

namespace dg::bench {
namespace {

// An engine whose scene holds the track's road as its walkable source.
struct RoadScene {
  Engine engine;
  Scene& scene = engine.scenes().activeScene();
  TrackScene track;
  NavMesh& nav = scene.system<NavMesh>();

  RoadScene() { scene.createObject("Road").addComponent<NavMeshSource>(track.road); }
};

void BM_NavMeshBuildTrack(benchmark::State& state) {
  RoadScene road;
  for (auto _ : state) road.nav.build();
  state.counters["polygons"] = road.nav.polygonCount();
}
BENCHMARK(BM_NavMeshBuildTrack)->Unit(benchmark::kMillisecond);

struct Rider {
  NavMeshAgent* agent;
  size_t next;
  long reached = 0;
};

void BM_TenAgentsRidingTrack(benchmark::State& state) {
  RoadScene road;
  Scene& scene = road.scene;
  const TrackScene& track = road.track;
  NavMesh& nav = road.nav;
  nav.build();
  std::vector<Rider> riders;
  for (int i = 0; i < 10; ++i) {
    SceneObject& o = scene.createObject("AIRider");
    o.node().setPosition(TrackScene::centre(0.02f * i) + Vec3{0, 0, (i % 3 - 1) * 3.0f});
    NavMeshAgent& a = o.addComponent<NavMeshAgent>();
    a.setAutoBraking(false);
    a.setAcceleration(12.0f);
    a.setAngularSpeed(240.0f);
    riders.push_back({&a, 1});
  }
  auto frame = [&] {
    for (Rider& r : riders) {
      r.agent->setSpeed(18.0f + 0.5f * static_cast<float>(&r - riders.data()));
      if (!r.agent->hasPath() || r.agent->remainingDistance() < 5.0f) {
        r.agent->setDestination(track.route[r.next]);
        r.next = (r.next + 1) % track.route.size();
        ++r.reached;
      }
    }
    nav.frameStep(0.02f);
  };
  for (int i = 0; i < 100; ++i) frame();
  for (auto _ : state) frame();
  // Riders that keep reaching route points are not stuck.
  long reached = 0;
  for (const Rider& r : riders) reached += r.reached;
  state.counters["pointsPerRiderPerMinute"] =
      static_cast<double>(reached) / 10.0 / ((state.iterations() + 100) * 0.02 / 60.0);
}
BENCHMARK(BM_TenAgentsRidingTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dg::bench

BENCHMARK_MAIN();
