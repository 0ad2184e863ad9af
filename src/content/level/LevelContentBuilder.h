#pragma once
// Builds all of the level scene's content from loaded game data (GameData::load first: it
// refuses bad data before anything is built). Tracks are left active (the run controller
// switches their roots); the stunt arena, the podium and the riders' alternatives start
// inactive; the player bikes stand at their holder's origin, kinematic, until a ride places
// them; the AI bikes likewise.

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
