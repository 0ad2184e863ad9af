#pragma once
// The run controller of race, knockout and stunt rides (modes 2, 3, 4). It chooses which
// track, bike, rider outfit, computer riders, hurdles and mini-map are active for the current
// mode and level, releases the bikes at GO, reacts to hurdle hits, plays the finish and
// switches everything off again. It does not judge the ride: the results screen does.
//
// Scene data fills the fields before the object wakes. The controller trusts that data: a
// missing reference or an index beyond an array (track number, start slot, AiCount against
// the AI records, stunt level against the stunt arrays) ends the operation in progress with
// an error naming the field. Only a missing half finish and a missing free-ride manager are
// expected and skipped.

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "state/AIBIKES_CLASS.h"
#include "state/Environment_Class.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

class Camera;
class LevelInfo_class;
class LevelManager_Script;
class MiniMap_Script;
class MobileInput;
class Node;
class PositionManager;
class GamePlayUI_Controller;
class camSwitcher;

class GameManager : public RunController {
 public:
  static inline RunControllerSlot<GameManager> Instance;

  Ref<Node> PlayerBike_Parent;
  Ref<Node> AIBike_Parent;
  bool SetManual = false;
  std::vector<PlayerBikes_Class> Player_Bikes_OBJ;
  std::vector<AIBIKES_CLASS> Ai_Bikes_OBJ;
  std::vector<MaterialPtr> RidersAdon;
  int Player_Bike_Index = 0;
  int Ai_Bike_Number = 0;
  Ref<SceneObject> GameWinParticle_OBJ;
  Ref<SceneObject> StuntModeCutScene;
  Ref<SceneObject> StuntModeEnvironment;
  std::vector<Ref<SceneObject>> StuntLevels;
  std::vector<Ref<SceneObject>> StuntCheckPoints;
  std::vector<Ref<Node>> StuntStartPoints;
  std::vector<Ref<SceneObject>> StuntFinishPoints;
  std::vector<Environment_Class> EnvironmentClass_OBJ;
  int Environment_Mode_No = 1;
  Color defaultcolor = Color::white();
  Color snowcolor = Color::white();
  Ref<LevelManager_Script> LevelManager;
  Ref<PositionManager> PositionManager_Ref;
  Ref<camSwitcher> Camera_SwitcherScript;
  Ref<SceneObject> GameStartAnimCam;
  Ref<Behaviour> Keyboard_Control;
  Ref<MobileInput> Mobile_Input;
  std::vector<MaterialPtr> Skyboxes;
  Ref<MiniMap_Script> MiniMapCam_Script;
  Ref<SceneObject> MainMenuCam;
  Ref<SceneObject> ExitPanel;
  Ref<MiniMap_Script> miniMap_ScriptRef;
  std::vector<Ref<Node>> minimap_Target;
  Ref<Node> BackCamera;
  Ref<Node> CrashImageParent;
  Ref<SceneObject> HurdleHealthPanel;
  int playerposprefix = 0;
  Ref<GamePlayUI_Controller> GamePlayUI_Controller_Ref;
  std::vector<Ref<SceneObject>> BikeRaycast;
  bool Menu = false;
  Ref<SceneObject> MinmapImg;

  // A scene holds the scenery of the rides it has set up, not of every ride: a set-up that
  // meets a track (number, 1-based) or the stunt arena not built yet asks for it here, and the
  // scene's builder fills EnvironmentClass_OBJ and minimap_Target, or the stunt fields.
  Event<int> TrackNeeded_Event;
  Event<> StuntArenaNeeded_Event;
  // Raised first thing in every set-up: a scene that rides several modes (the menu scene)
  // gives the controller the mode's levels and the current level here.
  Event<> SettingUp_Event;

  // Prepares the ride of Constants::Current_Mode and the current level, at time scale 1.
  void SetupGame_Func() override;
  // GO: releases the bikes, starts the computer riders and the standings.
  void GameStart_Func();
  // Flies the start camera over the track.
  void StartGameStartAnim_Func();
  // The player finished: plays the finish and puts the bikes away shortly after.
  void GameComplete_Func();
  void DeactivateBikesForGameEnd_Func();
  // Stops and hides everything of the ride.
  void StopGame();
  void ResetGame();
  // A hurdle hit costing life healthID (2, 1, 0; negative on the hit that knocks out).
  void HurdleHit(int healthID) override;
  // Releases the riding controls.
  void ResetBikeAttributes() override;

  // Fills the bike records from the holders' children (on the first frame unless SetManual; a
  // scene that adds bikes later calls it again).
  void fillBikeRecords();

  void SetUpEnvironment();
  void SetUpPlayer();
  void SetUpAIBikes();
  void SetUpHurdles();
  void SetUpMiniMap();
  void SetUpStuntMode();

  // The run controller contract.
  std::vector<PlayerBikes_Class>& playerBikes() override { return Player_Bikes_OBJ; }
  const Ref<camSwitcher>& cameraRig() const override { return Camera_SwitcherScript; }
  std::optional<RideLevel> rideLevel() const override;
  const std::vector<Ref<SceneObject>>& rayCastProbes() const override { return BikeRaycast; }
  Ref<SceneObject> menuCamera() const override { return MainMenuCam; }
  // The stunt level's finish in a stunt ride.
  Ref<Node> finishTarget() const override;
  // From the set-up, through the introduction and the countdown, until the standings stop
  // (finish or stop): an interstitial over the real-time countdown would hide GO.
  bool rideInProgress() const override;
  // The final place the standings froze at the finish.
  std::optional<int> playerFinalPlace() const override;
  void setMenuBackdrop(bool on) override { Menu = on; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  const LevelInfo_class& level() const;
  Environment_Class& environment();
  PlayerBikes_Class& currentBike();
  void placeFinish(Environment_Class& track, const LevelInfo_class& info);
  void applyWeather(Environment_Class& track, const LevelInfo_class& info);
  // Lays the track's mud patches the level lists and takes up the others.
  static void layMud(Environment_Class& track, const LevelInfo_class& info);
  void dressRider(PlayerBikes_Class& bike);
  void hangRearCamera(PlayerBikes_Class& bike);
  void handToStandings(PlayerBikes_Class& bike, const std::vector<Ref<Node>>& route);
  void disableOtherRunControllers();
  void hideRideScenery();
  void putAwayAIBikes();
  void ensureTrack(int track);
  void releaseBikeControls(BikeControl& bike);
  void releaseTouchControls();
  void logStartEvent();
  Routine DisableBike(int index);

  // Set up and not yet at GO (the standings say whether it is on from GO).
  bool beforeGo_ = false;
};

}  // namespace dg
