#pragma once
// The opening of a ride, 0.25 s after the scene's first frame (LateStart):
// - free ride, stunt and PVP: the riding camera and screen show and the bikes go at once;
// - knockout: the start camera flies over the grid during the 3-2-1-GO countdown, and the
//   bikes go 0.6 s of game time after GO;
// - race: the introduction of the level's track plays (CutSceneManager); when it ends the
//   start camera flies over the grid while the countdown runs, and GO releases the bikes.
// On the very first day the scene waits for ForFirstTime instead, which ends the first day
// and, in a race or knockout ride, plays the introduction of track 1 whatever the level
// before the countdown (a stunt ride has already started).
//
// The countdown shows child i of _123GO_Image for step i with the holder's "GameStart"
// trigger and clip i, one step per picture in _123GO_Sprites; step kGoStep is GO. All of its
// waits are real time, so it runs on while the game is paused or slowed. A race on a track
// without an introduction, and a first day in a scene without one, count down at once, as
// knockout does.

#include <vector>

#include "platform/audio/DeferredClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace dg {

class AIMultiplayerHandler;
class AudioSource;
class GameManager;

class GamePlayLoadingGo : public Behaviour {
 public:
  static constexpr int kGoStep = 3;
  // Game seconds from GO to the bikes' release in a knockout ride.
  static constexpr float kReleaseAfterGo = 0.6f;
  // How long the first-day sequence waits before it ends the introduction itself.
  static constexpr float kFirstDayIntroduction = 32.5f;

  static inline Ref<GamePlayLoadingGo> Instance;
  // Set when an introduction has ended; cleared by the first-day sequence.
  static inline bool FirstCutScenePlayed = false;

  Ref<GameManager> GameManager_REF;
  Ref<AIMultiplayerHandler> AIMultiplayer_REF;
  Ref<SceneObject> GamePlayUI;
  Ref<SceneObject> BlackIMG_OBJ;
  Ref<SceneObject> transitionLayer;
  Ref<SceneObject> _123GO_Image;
  Ref<SceneObject> FreemodeInstruction;
  std::vector<SpritePtr> _123GO_Sprites;
  // Real seconds before the countdown begins, before each picture shows and while it shows.
  float DeactivationTime = 0.4f;
  float fadeintime = 0.15f;
  float fadeouttime = 0.85f;
  Ref<AudioSource> GameStart321Go_AudioSource;
  // One word a step, made on a worker thread and waited for when its step speaks it.
  std::vector<DeferredClipPtr> GameStart321GO_Clips;
  bool DontPlay = false;
  Ref<SceneObject> CutScenetrack1;
  Ref<SceneObject> CutScenetrack2;
  Ref<SceneObject> CutScenetrack3;
  Ref<SceneObject> SpeedBrakers;

  void LateStart();
  void ForFirstTime();
  // The countdown without an introduction.
  void startitmanual();
  // Sends the start camera over the grid.
  void StartGameAnim();
  void SetBool();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  Routine Loading_321_G0_IEnum_NEW();
  Routine Loading_321_G0_IEnum();
  Routine GameStartAfterGO();
  Routine LevelStart();
  Routine countSteps(bool releaseAtGo);
  void onCutSceneEnded();
  // Logs the first ride's start and marks the first day as ended.
  void endFirstDay();
  void showRidingCamera() const;
  void hideIntroductions() const;
  Ref<SceneObject> introductionOfTrack(int track) const;
  int levelTrack() const;
  void stopBikeAndPodium(bool logMissing);

  bool firstDay_ = false;  // the first-day introduction is playing
};

}  // namespace dg
