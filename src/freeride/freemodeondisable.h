#pragma once
// The free-mode root's behaviour: switches the riding screen and cameras into free-ride form
// while the root is on, plays the introduction (a fly-over of the map, skippable once its skip
// button shows at 1 s) and starts the ride clock when it ends; switched off (the root hidden
// or the scene left), it logs the ride's summary and gives the screen its race form back.
//
// Introduction (scaled time, so it stands still while paused): at 0.5 s the riding camera,
// the player's bike body and the riding screen hide; at 1 s the skip button shows; at 19 s
// the bike shows again; at 26 s the riding camera and screen come back, the music plays at
// the music volume and the clock starts. SkipAnimation() stops it and does that last step
// at once.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class FreemodeManager;
class Node;

class freemodeondisable : public Behaviour {
 public:
  static constexpr float kFirstWait = 0.5f;
  static constexpr float kBikeHiddenFor = 18.0f;
  static constexpr float kLastShot = 7.0f;

  Ref<FreemodeManager> freemodereference;
  Ref<SceneObject> PositionDisplayer;
  Ref<SceneObject> LapDispalyer;
  Ref<SceneObject> GemDisplayer;
  Ref<Node> BackCamera;
  Ref<SceneObject> BackCameraViewer;
  Ref<SceneObject> CutScene;
  Ref<SceneObject> PlayerCam;
  Ref<SceneObject> SkipBtn;

  void SkipAnimation();
  // Whether the introduction is still playing.
  bool introPlaying() const { return isRunning(intro_); }

  void onEnable() override;
  void onDisable() override;

 private:
  Routine introRoutine();
  void endIntro();

  RoutineHandle intro_;
};

}  // namespace dg
