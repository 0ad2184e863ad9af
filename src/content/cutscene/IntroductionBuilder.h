#pragma once
// Builds the level introductions of the level scene, each an inactive set that its
// CutSceneManager plays when shown (see CutSceneShots for what each films):
//   "Trail Bike Track 01", "Trail Bike Track 02", "Track_04"   race tracks 1, 2 and 3
//   "StuntModeCutScene"                                        the stunt arena
// A set holds its own camera (drawn over every other), the letterbox with the shots'
// captions, the skip button and, on the race tracks, a stand-in of the ridden bike and rider
// that keeps to the hidden real bike. A track's introduction is built with its track (the
// level scene builds tracks as its rides need them); the stunt arena's with the scene.

#include "platform/core/Ref.h"

namespace dg {

class BuiltTrack;
class GameData;
class LevelContent;
class Node;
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

  // The stand-in of the ridden bike and rider that the track introductions share.
  static Ref<Node> standIn(Scene& scene, const LevelContent& content, const GameData& data);
  // The introduction of a race track (numbers 1 to 3), built with the track; null for a track
  // without one.
  static Ref<SceneObject> track(Scene& scene, const BuiltTrack& track, const Ride& ride,
                                const Ref<Node>& standIn);
  static Ref<SceneObject> stunt(Scene& scene, const Ride& ride);
};

}  // namespace dg
