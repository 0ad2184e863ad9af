#pragma once
// Builds the level introductions of the level scene, each an inactive set that its
// CutSceneManager plays when shown (see CutSceneShots for what each films):
//   "Trail Bike Track 01", "Trail Bike Track 02", "Track_04"   race tracks 1, 2 and 3
//   "StuntModeCutScene"                                        the stunt arena
// A set holds its own camera (drawn over every other), the letterbox with the shots'
// captions, the skip button and, on the race tracks, a stand-in of the ridden bike and rider
// that keeps to the hidden real bike. Call inside the scene's construction, after the run.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class GameData;
class LevelContent;
class Scene;
class SceneObject;

class IntroductionBuilder {
 public:
  // What an introduction hides while it plays and gives back at its end.
  struct Ride {
    Ref<SceneObject> playerCamera;  // the riding camera
    Ref<SceneObject> hud;           // the riding screen's canvas
    Ref<SceneObject> playerBikes;   // the holder of the player bikes
  };
  struct Built {
    std::vector<Ref<SceneObject>> tracks;  // index = track number - 1
    Ref<SceneObject> stunt;
  };

  static Built build(Scene& scene, const LevelContent& content, const GameData& data,
                     const Ride& ride);
};

}  // namespace dg
