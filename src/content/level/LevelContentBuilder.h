#pragma once
// Builds all of the level scene's content from loaded game data (GameData::load first: it
// refuses bad data before anything is built). Only track 1's root is left active (the tracks
// overlap, and the run controller switches the roots); the stunt arena and the podium start
// inactive. Every player and AI bike starts inactive at its holder's origin: the run
// controller activates the bikes of a ride, so the chosen bike's behaviours wake last (and
// BikeControl.Instance is that bike).

#include "content/level/LevelContent.h"

namespace dg {

class Scene;
class GameData;

class LevelContentBuilder {
 public:
  static LevelContent build(Scene& scene, const GameData& data);

  static std::vector<MaterialPtr> skyboxes();
};

}  // namespace dg
