/*
 * Fills a LevelContent in two steps and makes the sky materials for a weather. The player bikes'
 * step also creates the palette and the riders' looks, and the ride set's step reads that palette
 * for the podium, so the steps must run in this order on the same content. Bikes are added in the
 * order of the game data, which makes a bike's place in its list its number.
 */
#include "content/level/LevelContentBuilder.h"

#include "content/bike/AIBikeBuilder.h"
#include "content/bike/BikeModelBuilder.h"
#include "content/data/GameData.h"
#include "content/podium/PodiumBuilder.h"
#include "content/textures/SkyTextures.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

struct SkyLook {
  const char* name;
  Color top, horizon, clouds;
};

// The cloud colour becomes the material's own colour over the cloud texture, while the two
// gradient colours go in fields of their own.
MaterialPtr sky(const SkyLook& look, const TexturePtr& clouds) {
  MaterialPtr m = makeMaterial(look.name, look.clouds, clouds, Shading::Sky);
  m->skyTop = look.top;
  m->skyHorizon = look.horizon;
  m->textureScale = {0.3f, 0.3f};
  return m;
}

}  // namespace

// Two skies a weather: one brighter, one with more weather in it. A cloud colour's alpha is
// how strongly its clouds show.
std::vector<MaterialPtr> LevelContentBuilder::skyboxes(Weather weather) {
  // One cloud texture serves both skies of the weather; they differ only in name and colours.
  const TexturePtr clouds = SkyTextures::clouds(weather);
  switch (weather) {
    case Weather::Desert:
      return {sky({"SkyDesertHaze", Color::rgb8(74, 136, 214), Color::rgb8(236, 218, 186),
                   Color::rgb8(255, 248, 236, 220)},
                  clouds),
              sky({"SkyDesertEvening", Color::rgb8(62, 84, 156), Color::rgb8(250, 186, 128),
                   Color::rgb8(255, 206, 170, 210)},
                  clouds)};
    case Weather::Snow:
      return {sky({"SkySnowBright", Color::rgb8(96, 148, 218), Color::rgb8(198, 218, 242),
                   Color::rgb8(250, 252, 255, 235)},
                  clouds),
              sky({"SkySnowOvercast", Color::rgb8(132, 150, 178), Color::rgb8(200, 208, 222),
                   Color::rgb8(236, 240, 246, 255)},
                  clouds)};
    // Leaves the switch for the return below it, so the function still ends in a return when no
    // case matches.
    case Weather::Green:
      break;
  }
  return {sky({"SkyGreenClear", Color::rgb8(68, 128, 220), Color::rgb8(200, 224, 246),
               Color::rgb8(255, 255, 255, 230)},
              clouds),
          sky({"SkyGreenCloudy", Color::rgb8(96, 140, 204), Color::rgb8(212, 224, 238),
               Color::rgb8(236, 240, 246, 255)},
              clouds)};
}

LevelContent LevelContentBuilder::build(Scene& scene, const GameData& data) {
  LevelContent out;
  buildPlayerBikes(scene, data, out);
  buildRideSet(scene, data, out);
  return out;
}

void LevelContentBuilder::buildPlayerBikes(Scene& scene, const GameData& data, LevelContent& out) {
  out.palette = Palette::create();
  out.riderLooks = RiderLooks::create(data.riders);
  out.playerBikeParent = scene.createObject("PlayerBike_Parent").node();
  // Needs the looks created just above; every player bike is built with this same set of riders.
  const BikeModelBuilder::Riders riders{data.riders, out.riderLooks};
  for (const BikeSpec& bikeData : data.bikes.bikes) {
    out.playerBikes.push_back(
        BikeModelBuilder::build(scene, out.playerBikeParent.get(), bikeData, data.bikes, &riders));
    out.playerBikes.back().root->setActive(false);
  }
}

// Meant to run once for a content: a second run would add the computer riders' bikes to the list
// again and replace the podium.
void LevelContentBuilder::buildRideSet(Scene& scene, const GameData& data, LevelContent& out) {
  out.podium = PodiumBuilder::build(scene, out.palette);
  // A holder set beforehand is kept, so the caller can choose where the bikes hang; otherwise a
  // new one is made.
  if (!out.aiBikeParent) out.aiBikeParent = scene.createObject("AIBike_Parent").node();
  for (size_t i = 0; i < data.bikes.aiBikes.size(); ++i) {
    out.aiBikes.push_back(
        AIBikeBuilder::build(scene, out.aiBikeParent.get(), data.bikes, static_cast<int>(i)));
    // Switched off through the list, as the bike was moved into it when added.
    out.aiBikes.back().root->setActive(false);
  }
}

}  // namespace dg
