#include "content/level/LevelContentBuilder.h"

#include "content/bike/AIBikeBuilder.h"
#include "content/bike/BikeModelBuilder.h"
#include "content/data/GameData.h"
#include "content/podium/PodiumBuilder.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

MaterialPtr sky(const char* name, Color top, Color horizon) {
  MaterialPtr m = makeMaterial(name, Color::white(), nullptr, Shading::Sky);
  m->skyTop = top;
  m->skyHorizon = horizon;
  return m;
}

}  // namespace

std::vector<MaterialPtr> LevelContentBuilder::skyboxes() {
  return {sky("SkyClear", Color::rgb8(70, 130, 220), Color::rgb8(200, 225, 245)),
          sky("SkyHaze", Color::rgb8(120, 150, 190), Color::rgb8(225, 220, 205)),
          sky("SkyEvening", Color::rgb8(60, 80, 150), Color::rgb8(250, 180, 120))};
}

LevelContent LevelContentBuilder::build(Scene& scene, const GameData& data) {
  LevelContent out;
  out.palette = Palette::create();
  out.riderLooks = RiderLooks::create(data.riders);
  out.skyboxes = skyboxes();
  out.podium = PodiumBuilder::build(scene, out.palette);
  out.playerBikeParent = scene.createObject("PlayerBike_Parent").node();
  const BikeModelBuilder::Riders riders{data.riders, out.riderLooks};
  for (const BikeSpec& bikeData : data.bikes.bikes) {
    out.playerBikes.push_back(
        BikeModelBuilder::build(scene, out.playerBikeParent.get(), bikeData, data.bikes, &riders));
    out.playerBikes.back().root->setActive(false);
  }
  out.aiBikeParent = scene.createObject("AIBike_Parent").node();
  for (size_t i = 0; i < data.bikes.aiBikes.size(); ++i) {
    out.aiBikes.push_back(
        AIBikeBuilder::build(scene, out.aiBikeParent.get(), data.bikes, static_cast<int>(i)));
    out.aiBikes.back().root->setActive(false);
  }
  return out;
}

}  // namespace dg
