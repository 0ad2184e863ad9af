// The player's bike on the first race track of the game data: one frame of the engine loop
// (one physics step at 50 steps per second) with the assembled player bike ridden round the
// track by the autopilot, against the same frame with the track alone. The difference is
// what the player's bike costs per step: its wheel colliders, BikeControl, the rider and the
// autopilot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/DataDirectory.h"
#include "content/data/GameData.h"
#include "content/parts/Palette.h"
#include "content/track/TrackBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/BikeAutopilot.h"
#include "state/Constants.h"

namespace {

using namespace dg;

Ref<BikeControl> rideAutopiloted(Scene& scene, const GameData& data, const BuiltTrack& track) {
  PlayerBikes_Class bike;
  {
    Scene::ConstructionScope building(scene);
    bike = buildPlayerBike(scene, nullptr, data.bikes.bikes[0], data);
    bike.BikeControllerScript_REF->BikeSoundParent->setActive(true);
    bike.RigidbodyPlayer_REF->setKinematic(false);
    const Node& start = *track.environment.StartPos[0];
    bike.PlayerBike_Transform->setPositionAndRotation(start.position(), start.rotation());
    BikeAutopilot& pilot = bike.Player_Bike->addComponent<BikeAutopilot>();
    pilot.bike = bike.BikeControllerScript_REF;
    pilot.tracker = bike.BikePosManagerScript_PlayerREF;
  }
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(100.0f, 1, track.environment.Waypoints);
  return bike.BikeControllerScript_REF;
}

void BM_TrackFrame(benchmark::State& state) {
  const bool withBike = state.range(0) != 0;
  Constants::Current_Mode = 2;
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../data");
  Engine engine;
  HeadlessDriver driver(engine, 0.02f);
  Scene& scene = engine.scenes().activeScene();
  static const GameData data = GameData::load();
  BuiltTrack track;
  {
    Scene::ConstructionScope building(scene);
    track = TrackBuilder::build(scene, data.tracks[0], TrackBuilder::weatherTextures(),
                                Palette::create());
  }
  Ref<BikeControl> bike = withBike ? rideAutopiloted(scene, data, track) : nullptr;
  driver.step(100);  // settled and under way
  float fastest = 0.0f;
  for (auto _ : state) {
    driver.step();
    if (bike) fastest = std::max(fastest, bike->speed);
  }
  // Shows that the bike really rides: its top speed (the game's unit) and the laps it rode.
  if (bike) {
    state.counters["top_speed"] = fastest;
    state.counters["laps"] = bike->object().getComponent<BikePosManager>()->Current_Lap;
  }
  state.SetLabel(withBike ? "with the autopiloted player bike" : "track alone");
}
BENCHMARK(BM_TrackFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
