// The player's bike on a track: one frame of the engine loop (one physics step at 50 steps
// per second) with the assembled player bike ridden round the track by the autopilot,
// against the same frame with the track alone. The difference is what the player's bike
// costs per step: its wheel colliders, BikeControl, the rider and the autopilot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TrackScene.h"
#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/BikeAutopilot.h"
#include "state/Constants.h"

namespace {

using namespace dg;

std::vector<Ref<Node>> buildTrack(Scene& scene, const bench::TrackScene& track) {
  Mesh all = *track.road;
  all.append(*track.terrain);
  SceneObject& ground = scene.createObject("Track");
  ground.setTag(std::string(Constants::GroundTag));
  ground.addComponent<MeshCollider>(std::make_shared<Mesh>(all));
  std::vector<Ref<Node>> route;
  for (size_t i = 0; i < track.route.size(); ++i) {
    SceneObject& gate = scene.createObject("WayPoint_" + std::to_string(i));
    gate.setTag(std::string(Constants::WayPointTag));
    const Vec3 next = track.route[(i + 1) % track.route.size()];
    gate.node().setPosition(track.route[i] + Vec3{0, 2, 0});
    gate.node().lookAt(next + Vec3{0, 2, 0});
    gate.addComponent<BoxCollider>(Vec3{14, 5, 2}).setTrigger(true);
    route.push_back(gate.node());
  }
  return route;
}

Ref<BikeControl> rideAutopiloted(Scene& scene, const std::vector<Ref<Node>>& route) {
  const GameData data = GameData::load();
  PlayerBikes_Class bike;
  {
    Scene::ConstructionScope building(scene);
    bike = buildPlayerBike(scene, nullptr, data.bikes.bikes[0], data);
    bike.BikeControllerScript_REF->BikeSoundParent->setActive(true);
    bike.RigidbodyPlayer_REF->setKinematic(false);
    const Vec3 start = route[0]->position();
    bike.PlayerBike_Transform->setPositionAndRotation(start + Vec3{0, 1, 0}, route[0]->rotation());
    BikeAutopilot& pilot = bike.Player_Bike->addComponent<BikeAutopilot>();
    pilot.bike = bike.BikeControllerScript_REF;
    pilot.tracker = bike.BikePosManagerScript_PlayerREF;
  }
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(100.0f, 1, route);
  return bike.BikeControllerScript_REF;
}

void BM_TrackFrame(benchmark::State& state) {
  const bool withBike = state.range(0) != 0;
  Constants::Current_Mode = 2;
  Engine engine;
  HeadlessDriver driver(engine, 0.02f);
  Scene& scene = engine.scenes().activeScene();
  static const bench::TrackScene track;
  const std::vector<Ref<Node>> route = buildTrack(scene, track);
  Ref<BikeControl> bike = withBike ? rideAutopiloted(scene, route) : nullptr;
  driver.step(100);  // settled and under way
  float fastest = 0.0f;
  for (auto _ : state) {
    driver.step();
    if (bike) fastest = std::max(fastest, bike->speed);
  }
  // Shows that the bike really rides: its top speed over the run, in the game's unit.
  if (bike) state.counters["top_speed"] = fastest;
  state.SetLabel(withBike ? "with the autopiloted player bike" : "track alone");
}
BENCHMARK(BM_TrackFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
