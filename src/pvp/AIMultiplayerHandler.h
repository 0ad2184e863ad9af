#pragma once
// The run controller of the PVP race scene: one race of the player against a single computer
// rider that the lobby dressed as an online player (name, avatar, flag). On its first frame it
// places both bikes on the level of Constants::CurrentMultiplayerLevel; the level's start
// camera flies over the start, the 3-2-1-GO countdown runs in real time and GO releases the
// bikes. The finish (PVPModeCompleter) ends the race as won (place 1) or lost: the game slows
// to half speed, the bikes stop, and the two-racer result screen (winner and loser) shows
// before the won or lost panel. The next PVP level is chosen after every race, won or lost.
// It also drives the speedometer and the pause panel of the scene.
//
// Scene data fills the fields before the object wakes; a missing reference or an index
// beyond an array (the bike, level or opponent index) ends the operation in progress with an
// error naming the field.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/DeferredClip.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "pvp/PVPMode.h"
#include "state/AIBIKES_CLASS.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

class AudioSource;
class Image;
class MultiplayerLevelManager;
class Node;
class PositionManager;
class Text;

class AIMultiplayerHandler : public RunController {
 public:
  static inline RunControllerSlot<AIMultiplayerHandler> Instance;
  // The countdown step that is GO.
  static constexpr int kGoStep = 3;

  Ref<Node> PlayerBike_Parent;
  std::vector<PlayerBikes_Class> Player_Bikes_OBJ;
  std::vector<AIBIKES_CLASS> Ai_Bikes_OBJ;
  std::vector<MaterialPtr> RidersAdon;
  int Player_Bike_Index = 0;
  std::vector<PVPMode> LevelsObject;
  Ref<MultiplayerLevelManager> LevelManager;
  Ref<PositionManager> PositionManager_Ref;
  Ref<camSwitcher> Camera_SwitcherScript;
  std::vector<MaterialPtr> Skyboxes;
  Ref<Node> BackCamera;
  std::vector<Ref<SceneObject>> BikeRaycast;
  Ref<SceneObject> PausePanel;
  Ref<SceneObject> LevelCompletePanel;
  Ref<SceneObject> LevelFailPanel;
  Ref<SceneObject> GamePlayUI;
  Ref<SceneObject> _123GO_Image;
  std::vector<SpritePtr> _123GO_Sprites;
  float DeactivationTime = 0.0f;
  float fadeintime = 0.0f;
  float fadeouttime = 0.0f;
  Ref<AudioSource> GameStart321Go_AudioSource;
  // One word a step, made on a worker thread and waited for when its step speaks it.
  std::vector<DeferredClipPtr> GameStart321GO_Clips;
  Ref<SceneObject> MinmapImg;
  Ref<Text> PlayerRank;
  Ref<Text> OpponentRank;
  Ref<Text> PlayerName;
  Ref<Text> OpponentName;
  Ref<SceneObject> ContinueButton;
  Ref<SceneObject> PlayerGlow;
  Ref<SceneObject> OpponentGlow;
  Ref<SceneObject> PlayerTrophy;
  Ref<SceneObject> OpponentTrophy;
  Ref<SceneObject> FinalScreen;
  Ref<Image> PlayerBG;
  Ref<Image> OpponentBG;
  Ref<Image> PlayerAvatar;
  Ref<Image> OpponentAvatar;
  Ref<Image> PlayerFlag;
  Ref<Image> OpponentFlag;
  std::vector<SpritePtr> Avatars;
  std::vector<SpritePtr> Flags;
  SpritePtr WinnerSprite;
  SpritePtr LoserSprite;
  float DelayForFinalScreen = 0.0f;
  float DelayForContinueBtn = 0.0f;
  Ref<Text> LevelCompleteTime;
  Ref<Text> CashText;
  int CashReward = 0;
  bool IsLevelComplete = false;
  Ref<AudioSource> FinalAudioSource;
  AudioClipPtr LevelCompleteAudio;
  AudioClipPtr LevelFailAudio;
  Ref<Node> SpeedNeedle_Transform;
  Ref<Text> Speedometer_Text;

  // The finish: the race won or lost. Only the first call of a race counts.
  void LevelComplete();
  void LevelFail();
  // Releases throttle, brake, gear shift and steering and switches the bike's particles off.
  void ResetBikeAttributes() override;

  void BtnPause();
  void BtnResume();
  // Hides the result screen and shows the won or lost panel.
  void BtnContinue();
  // Back to the lobby, whose PVP level has already moved on.
  void BtnNextLevel();
  void BtnRetry();
  void BtnHome();

  // The stored name, avatar and flag of the player.
  std::string GetPlayerName() const;
  int GetPlayerIndex() const;
  int GetPlayerFlagIndex() const;

  // The race time on the won panel: whole minutes and seconds, "01:05" for 65.9 s.
  static std::string RaceTimeText(float seconds);

  // Whether the race has been decided (the finish was reached).
  bool raceFinished() const { return finished_; }
  // The opponent of this race (the record at Constants::OpponentIndex).
  AIBIKES_CLASS& opponent();

  // The run controller contract.
  std::vector<PlayerBikes_Class>& playerBikes() override { return Player_Bikes_OBJ; }
  const Ref<camSwitcher>& cameraRig() const override { return Camera_SwitcherScript; }
  std::optional<RideLevel> rideLevel() const override;
  const std::vector<Ref<SceneObject>>& rayCastProbes() const override { return BikeRaycast; }
  // From the set-up, through the fly-over and the countdown, to the finish: an interstitial
  // over the real-time countdown would hide GO.
  bool rideInProgress() const override;
  std::optional<int> playerFinalPlace() const override;

  void awake() override;
  void start() override;
  void update() override;

 private:
  PVPMode& level();
  PlayerBikes_Class& currentBike();
  void SetupGame_Func();
  void SetUpPlayer();
  void SetUpAIBikes();
  void dressRider(PlayerBikes_Class& bike);
  void GameStart_Func();
  void logEvent(const std::string& event) const;
  std::string levelEventPrefix() const;
  void endRace(bool won);
  void showVerdict(bool won);
  void GameComplete_Func();
  void DeactivateBikesForGameEnd_Func();
  void putAwayOpponent();
  void StopGame();
  void SetRacersStats();
  void restoreStoredBike();
  Routine Countdown();
  Routine GoRoutine();
  Routine FinalScreenRoutine();
  Routine ShutDownBike(int index);

  void togglePause();

  bool rideSetUp_ = false;
  bool finished_ = false;
};

}  // namespace dg
