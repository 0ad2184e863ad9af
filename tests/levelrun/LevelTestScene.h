#pragma once
// A small level scene for the level-run tests, wired by the real buildLevelRun: three
// square tracks side by side on flat walkable ground (eight route points each, twelve start
// slots, a finish and, on track 3, a half finish, two hurdle layouts), the game's five
// player bikes (as stand-ins that do not ride), nine computer riders and two stunt levels of
// three checkpoints.

#include <vector>

#include "state/LevelInfo_class.h"

namespace dg {

class GameManager;
class Scene;

namespace testing {

struct LevelTestScene {
  static constexpr int kTracks = 3;
  static constexpr int kRoutePoints = 8;
  static constexpr int kStartSlots = 12;
  static constexpr int kAiBikes = 9;
  static constexpr int kPlayerBikes = 5;
  static constexpr int kStuntLevels = 2;
  static constexpr float kSquareSide = 120.0f;

  GameManager* manager = nullptr;
};

LevelTestScene buildLevelTestScene(Scene& scene, const std::vector<LevelInfo_class>& levels);

// A level record with the fields the run controller reads.
LevelInfo_class testLevel(int value, int track, int aiCount, int playerPos, float laps,
                          const char* weather = "Green", int hurdles = 0);

}  // namespace testing
}  // namespace dg
