#pragma once
// Builds the level scene's shared content from loaded game data (GameData::load first: it
// refuses bad data before anything is built). The podium starts inactive. Every player and AI
// bike starts inactive at its holder's origin: the run controller activates the bikes of a
// ride, so the chosen bike's behaviours wake last (and BikeControl.Instance is that bike).

#include "content/level/LevelContent.h"
#include "content/textures/Weather.h"

namespace dg {

class Scene;
class GameData;

class LevelContentBuilder {
 public:
  static LevelContent build(Scene& scene, const GameData& data);
  // The two halves of build: the palette, the riders' looks and the player bikes; then the
  // podium and the computer riders' bikes, under the content's AI holder if it has one (the
  // menu scene builds them when it first rides).
  static void buildPlayerBikes(Scene& scene, const GameData& data, LevelContent& out);
  static void buildRideSet(Scene& scene, const GameData& data, LevelContent& out);

  // The sky materials of a weather, for the run controller to pick from.
  static std::vector<MaterialPtr> skyboxes(Weather weather);
};

}  // namespace dg
