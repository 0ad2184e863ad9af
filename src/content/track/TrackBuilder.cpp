/*
 * Turns a track's data into scene objects in two stages. First it derives the geometry: the road
 * surface, a proximity index over the road and a heightfield over that index. Then it creates the
 * root object and runs the build steps one after another, each receiving the same context and
 * filling the same record. The weather textures are made separately and passed in, so several
 * tracks can use one set.
 */
#include "content/track/TrackBuilder.h"

#include "content/data/TrackData.h"
#include "content/textures/TrackTextures.h"
#include "content/track/TrackContext.h"
#include "content/track/TrackGates.h"
#include "content/track/TrackHurdles.h"
#include "content/track/TrackJumps.h"
#include "content/track/TrackLoops.h"
#include "content/track/TrackRoute.h"
#include "content/track/TrackScenery.h"
#include "content/track/TrackStartArea.h"
#include "content/track/TrackSurfaces.h"
#include "content/track/TrackZones.h"
#include "platform/core/Scene.h"

namespace dg {

void TrackBuilder::takeWeatherTextures(const BuiltTrack::WeatherTextures& t, Environment_Class& e) {
  e.GreenRoad_Tex = t.greenRoad;
  e.GreenGroundTex = t.greenGround;
  e.DesertRoad_Tex = t.desertRoad;
  e.DesertGroundTex = t.desertGround;
  e.SnowRoad_Tex = t.snowRoad;
  e.SnowGroundTex = t.snowGround;
}

BuiltTrack::WeatherTextures TrackBuilder::weatherTextures() {
  // Filled by position, so the order must match the fields of WeatherTextures; they share one
  // type, and a swapped pair would still compile.
  return {TrackTextures::road(Weather::Green),  TrackTextures::ground(Weather::Green),
          TrackTextures::road(Weather::Desert), TrackTextures::ground(Weather::Desert),
          TrackTextures::road(Weather::Snow),   TrackTextures::ground(Weather::Snow)};
}

BuiltTrack TrackBuilder::build(Scene& scene, const TrackData& data,
                               const BuiltTrack::WeatherTextures& textures,
                               const Palette& palette) {
  const RoadSurface road = data.surface();
  const RoadProximity proximity(road);
  Heightfield::Settings ground;
  ground.margin = data.terrain.margin;
  ground.hillHeight = data.terrain.hillHeight;
  ground.hillSize = data.terrain.hillSize;
  ground.seed = data.terrain.seed;
  ground.shoulderWidth = data.shoulderWidth;
  const Heightfield heightfield(proximity, ground);

  BuiltTrack out;
  out.number = data.number;
  out.name = data.name;
  out.length = road.length();
  SceneObject& root = scene.createObject("Track" + std::to_string(data.number) + "_" + data.name);
  out.environment.EnvironmentLevel_OBJ = root;
  takeWeatherTextures(textures, out.environment);
  // The context holds references to the locals above and to the record, so it is valid just during
  // this call; a step must not keep it.
  TrackContext context{scene, data, road, proximity, heightfield, palette, root.node(), out};
  TrackSurfaces::build(context);
  TrackRoute::build(context);
  TrackGates::build(context);
  TrackZones::build(context);
  TrackJumps::build(context);
  TrackLoops::build(context);
  TrackHurdles::build(context);
  TrackScenery::build(context);
  TrackStartArea::build(context);
  return out;
}

}  // namespace dg
