#pragma once
// Builds one race track from its checked data into a scene: ground, route, gates, zones,
// jumps, hurdles and scenery under one root object, and returns the references to all of
// it. The data comes from TrackLoader (or GameData), which has already refused anything the
// builder could not place, so building does not fail. The root is left active; the run
// controller switches track roots on and off.

#include "content/track/BuiltTrack.h"

namespace dg {

class Scene;
class TrackData;
class Palette;

class TrackBuilder {
 public:
  // The road and ground pictures of the three weathers, shared by every track of a scene.
  static BuiltTrack::WeatherTextures weatherTextures();
  // Puts the weathers' textures into a scenery record, where the run controller picks them.
  static void takeWeatherTextures(const BuiltTrack::WeatherTextures& textures,
                                  Environment_Class& environment);

  static BuiltTrack build(Scene& scene, const TrackData& data,
                          const BuiltTrack::WeatherTextures& textures, const Palette& palette);
};

}  // namespace dg
