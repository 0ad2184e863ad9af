/*
 * Runs a level from set-up to clearing away, over bikes, tracks and cameras that stay in the scene
 * and are switched on and off. SetupGame_Func prepares either a stunt course or a track with
 * player and computer riders, GameStart_Func releases them at GO, and the finish event or StopGame
 * puts them away. Environment_Mode_No and Player_Bike_Index say which track and bike the helpers
 * return, so the steps that set them must come before the steps that read them. Since objects are
 * reused, each set-up also has to undo what the previous ride left behind.
 */
#include "levelrun/GameManager.h"

#include <algorithm>
#include <string>

#include "frontend/CutSceneManager.h"
#include "frontend/LevelButton_Class.h"
#include "frontend/UIManager.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/HealthPointDisabler.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/MiniMap_Script.h"
#include "levelrun/StartFinishScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/KeyValueStore.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/MobileInput.h"
#include "riding/PlayerBikeRecords.h"
#include "riding/RidingControls.h"
#include "riding/SimpleMover.h"
#include "riding/camSwitcher.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/SceneDataAccess.h"

namespace dg {

namespace {

constexpr int kRidingFrameRate = 50;
constexpr float kStuntBikePower = 140.0f;
constexpr float kBikesAwayDelay = 0.7f;
// Index into the camera switcher's views that StopGame goes back to, so a ride does not inherit
// the last view used.
constexpr int kChaseView = 3;

// A null reference counts as inactive, so loops over partly filled bike records can skip it.
bool isActive(const Ref<SceneObject>& object) {
  return object && object->activeSelf();
}

void setActive(const std::vector<Ref<SceneObject>>& objects, bool on) {
  for (const Ref<SceneObject>& o : objects) o->setActive(on);
}

// Life icon number `life` under the first child of the lives panel.
SceneObject& lifeIcon(SceneObject& panel, int life) {
  return panel.node().child(0).child(life).object();
}

}  // namespace

void GameManager::awake() {
  Instance = this;
  // GameComplete_Func schedules this method by name, so the string here and the one there must
  // stay the same.
  onMessage("DeactivateBikesForGameEnd_Func", &GameManager::DeactivateBikesForGameEnd_Func);
  // Touch input is switched on only when a keyboard control exists and is disabled; without one,
  // Mobile_Input keeps its own setting.
  if (Keyboard_Control && !Keyboard_Control->enabled()) Mobile_Input->setEnabled(true);
  application().setTargetFrameRate(kRidingFrameRate);
}

void GameManager::start() {
  application().setSleepTimeout(Application::kNeverSleep);
  // The menu's backdrop rides whichever mode is chosen later, whatever the mode is now.
  if (Menu || Constants::Current_Mode != ModeNumber::FreeRide) {
    StartFinishScript::GameComplete_Event.add(this, &GameManager::GameComplete_Func);
  }
  // With SetManual the records are taken as already filled in and are not read from the scene.
  if (!SetManual) fillBikeRecords();
  Constants::IgnoreCollision = false;
}

void GameManager::onDestroy() {
  StartFinishScript::GameComplete_Event.remove(this, &GameManager::GameComplete_Func);
}

void GameManager::update() {
  if (input().getKeyDown(Key::Escape)) ExitPanel->setActive(true);
}

// Takes the bikes from the children of the two parent nodes. A computer bike's child position
// becomes its record index, which is also the k used at set-up and on the podium, so reordering
// the children changes who rides.
void GameManager::fillBikeRecords() {
  fillPlayerBikeRecords(*PlayerBike_Parent, Player_Bikes_OBJ);
  const int aiBikes = AIBike_Parent->childCount();
  // The list only grows, so records beyond the number of children keep what they held.
  if (static_cast<int>(Ai_Bikes_OBJ.size()) < aiBikes) Ai_Bikes_OBJ.resize(aiBikes);
  for (int i = 0; i < aiBikes; ++i) {
    SceneObject& child = AIBike_Parent->child(i).object();
    AIBIKES_CLASS& record = Ai_Bikes_OBJ[static_cast<size_t>(i)];
    record.AIBike_Name = child.name();
    record.AI_Bike = child;
    record.AIBike_Transform = child.node();
    record.AIMovementScript_REF = child.getComponent<AIMovementScript>();
  }
}

const LevelInfo_class& GameManager::level() const {
  return LevelManager->CurrentLevel_OBJ;
}

std::optional<RideLevel> GameManager::rideLevel() const {
  const LevelInfo_class& info = level();
  return RideLevel{info.Level_Value, info.TrackNo};
}

// Only a stunt course has one. Levels count from 1 and the list from 0, so level 3 reads element
// 2.
Ref<Node> GameManager::finishTarget() const {
  if (Constants::Current_Mode != ModeNumber::Stunt) return nullptr;
  return sceneDataAt(StuntFinishPoints, Constants::Current_Level - 1, "StuntFinishPoints")->node();
}

std::optional<int> GameManager::playerFinalPlace() const {
  if (!PositionManager_Ref) return std::nullopt;
  return PositionManager_Ref->FinalPosition;
}

// Track numbers count from 1. This follows Environment_Mode_No, which SetUpEnvironment sets, so
// during a race set-up it names the new track only after that step.
Environment_Class& GameManager::environment() {
  return sceneDataAt(EnvironmentClass_OBJ, Environment_Mode_No - 1, "EnvironmentClass_OBJ");
}

// Follows Player_Bike_Index, which SetUpPlayer and SetUpStuntMode set from the bike chosen; before
// them it still names the bike of the ride before.
PlayerBikes_Class& GameManager::currentBike() {
  return sceneDataAt(Player_Bikes_OBJ, Player_Bike_Index, "Player_Bikes_OBJ");
}

void GameManager::SetupGame_Func() {
  // Listeners hear of the set-up before anything is moved or switched on.
  SettingUp_Event.invoke();
  // A ride set up in the same scene (ride again, the next level) starts at full speed, not
  // frozen by a knock-out or slowed by the last finish.
  time().setTimeScale(1.0f);
  GamePlayUI_Controller::GameWon = false;
  required(currentBike().Player_Bike->getComponent<SimpleMover>(), "SimpleMover").setEnabled(false);
  // Turns a count of unlocked levels into the index of the last one: 5 unlocked gives 4.
  LevelButton_Class::LU =
      PlayerPrefsManager_Script::_Instance->GetLevelsUnlocked_Func(Constants::Current_Mode) - 1;
  const bool stunt = Constants::Current_Mode == ModeNumber::Stunt;
  if (stunt) {
    // A stunt course has no hurdles and no lives to lose, so the lives panel stays hidden.
    HurdleHealthPanel->setActive(false);
    SetUpStuntMode();
  } else {
    // The environment comes first because the player and the computer riders take their start
    // slots and route from environment().
    SetUpEnvironment();
    SetUpPlayer();
    SetUpAIBikes();
    if (Constants::Current_Mode == ModeNumber::KnockOut) {
      HurdleHealthPanel->setActive(true);
      SetUpHurdles();
    } else {
      Environment_Class& track =
          sceneDataAt(EnvironmentClass_OBJ, level().TrackNo - 1, "EnvironmentClass_OBJ");
      // The parent may still be on from a knock-out ride on the same track.
      track.Hurdles_Parent->object().setActive(false);
      HurdleHealthPanel->setActive(false);
    }
  }
  if (!stunt) SetUpMiniMap();
  // SetUpStuntMode switches these off, but this line runs after it and decides the final state: on
  // for stunts, off for the rest.
  setActive(BikeRaycast, stunt);
  MinmapImg->setActive(!stunt);
  BikeAnimation::Instance->InSpline = Constants::Current_Mode != ModeNumber::FreeRide;
  Camera_SwitcherScript->object().setActive(true);
  // Set last, so rideInProgress() reports a ride from the end of set-up until GO.
  beforeGo_ = true;
}

// A free-ride controller sharing this object stands down while the level run sets up a ride.
void GameManager::disableOtherRunControllers() {
  for (RunController* other : object().getComponents<RunController>()) {
    if (other != this) other->setEnabled(false);
  }
}

void GameManager::hideRideScenery() {
  for (const Ref<SceneObject>& layout : StuntLevels) layout->setActive(false);
  for (Environment_Class& track : EnvironmentClass_OBJ) {
    // A track that has not been built in this scene has no object to hide.
    if (track.EnvironmentLevel_OBJ) track.EnvironmentLevel_OBJ->setActive(false);
  }
}

// Asks listeners to build a track that the scene lacks. Callers read the track's record straight
// afterwards, so a listener must fill it before the event returns. The range test comes before the
// lookup and keeps a number such as 0 from indexing the list.
void GameManager::ensureTrack(int track) {
  const bool built = track >= 1 && track <= static_cast<int>(EnvironmentClass_OBJ.size()) &&
                     EnvironmentClass_OBJ[static_cast<size_t>(track - 1)].EnvironmentLevel_OBJ;
  if (!built) TrackNeeded_Event.invoke(track);
}

// Makes the level's track the only scenery shown and dresses it for the level. The track number is
// stored first because environment(), placeFinish's caller and the mini map all depend on it.
void GameManager::SetUpEnvironment() {
  const LevelInfo_class& info = level();
  Environment_Mode_No = info.TrackNo;
  disableOtherRunControllers();
  ensureTrack(info.TrackNo);
  // Taken only after ensureTrack: if a listener grew the list, a reference taken earlier would
  // dangle.
  Environment_Class& track = environment();
  // Hides every layout and track first, so the one switched on next is the only one left showing.
  hideRideScenery();
  track.EnvironmentLevel_OBJ->setActive(true);
  placeFinish(track, info);
  if (!Skyboxes.empty()) {
    const int sky = random().range(0, static_cast<int>(Skyboxes.size()));
    scene().system<RenderSettings>().skybox = Skyboxes[static_cast<size_t>(sky)];
  }
  // Only track 3 is tinted for snow. The tint stays on the material, so it is cleared here before
  // applyWeather may set it again.
  if (Environment_Mode_No == 3) {
    track.EnvironmentRoad_Mat->color = defaultcolor;
    track.EnvironmentGround_Mat->color = defaultcolor;
  }
  applyWeather(track, info);
  layMud(track, info);
  // Reads Current_Bike directly, since Player_Bike_Index is not updated until SetUpPlayer runs.
  CheckPointScript::target =
      sceneDataAt(Player_Bikes_OBJ, Constants::Current_Bike, "Player_Bikes_OBJ")
          .PlayerBike_Transform;
  track.SpecialWaypoint->object().setActive(true);
  if (info.TrackNo == 1 && CutSceneManager::Instance)
    CutSceneManager::Instance->CutSceneEnd = false;
  currentBike().BikeControllerScript_REF->SetUpTurnRestriction();
}

// Chooses between the half-lap and the full-lap finish and moves the win fireworks to it. A track
// without a half-lap finish object is left as it stands, fireworks included.
void GameManager::placeFinish(Environment_Class& track, const LevelInfo_class& info) {
  if (!track.HalfStartFinishObject) return;
  Node& fireworks = GameWinParticle_OBJ->node();
  const bool halfLap = info.Laps == 0.5f;
  track.HalfStartFinishObject->setActive(halfLap);
  track.GameWinHalf_OBJ->setActive(halfLap);
  track.GameWinCOM_OBJ->setActive(!halfLap);
  if (halfLap) {
    const Node& half = track.HalfStartFinishObject->node();
    // The fireworks keep only the heading of the half-lap finish, turned a quarter: a heading of
    // 30 degrees becomes 120.
    fireworks.setPositionAndRotation(half.position(),
                                     Quat::euler(0.0f, half.localEulerAngles().y + 90.0f, 0.0f));
  } else {
    const Node& finish = track.GameWinCOM_OBJ->node();
    // At the full finish they take its whole rotation and sit 3 units above it.
    fireworks.setPositionAndRotation(finish.position() + Vec3{0.0f, 3.0f, 0.0f}, finish.rotation());
  }
}

// Each branch sets both textures, so nothing of the previous level's weather stays on the
// materials. Any name other than Desert or Snow gets the green look.
void GameManager::applyWeather(Environment_Class& track, const LevelInfo_class& info) {
  if (info.Weather == "Desert") {
    track.EnvironmentRoad_Mat->mainTexture = track.DesertRoad_Tex;
    track.EnvironmentGround_Mat->mainTexture = track.DesertGroundTex;
  } else if (info.Weather == "Snow") {
    track.EnvironmentRoad_Mat->mainTexture = track.SnowRoad_Tex;
    track.EnvironmentGround_Mat->mainTexture = track.SnowGroundTex;
    if (Environment_Mode_No == 3) {
      track.EnvironmentRoad_Mat->color = snowcolor;
      track.EnvironmentGround_Mat->color = snowcolor;
    }
  } else {
    track.EnvironmentRoad_Mat->mainTexture = track.GreenRoad_Tex;
    track.EnvironmentGround_Mat->mainTexture = track.GreenGroundTex;
  }
}

void GameManager::layMud(Environment_Class& track, const LevelInfo_class& info) {
  if (!track.MudPatches_Parent) return;
  Node& patches = *track.MudPatches_Parent;
  for (int i = 0; i < patches.childCount(); ++i) {
    // Patches are switched both on and off, which clears the previous level's mud: a list of {0,
    // 2} over four patches shows 0 and 2 and hides 1 and 3. An empty list hides them all.
    const bool laid =
        std::find(info.MudPatches.begin(), info.MudPatches.end(), i) != info.MudPatches.end();
    patches.child(i).object().setActive(laid);
  }
}

// Puts the chosen bike on its start slot and connects it to the route, standings and cameras. It
// needs SetUpEnvironment to have run, because slot and route come from environment(). The bike is
// switched on last, once all of this is in place.
void GameManager::SetUpPlayer() {
  const LevelInfo_class& info = level();
  Player_Bike_Index = Constants::Current_Bike;
  PlayerBikes_Class& bike = currentBike();
  Environment_Class& track = environment();
  // PlayerPos counts from 1, so a start in fourth place uses element 3.
  const Node& slot = *sceneDataAt(track.StartPos, info.PlayerPos - 1, "StartPos");
  bike.SetBikePos(slot.position(), slot.rotation());
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(info.Laps, info.PlayerPos, track.Waypoints);
  dressRider(bike);
  bike.BikeControllerScript_REF->SetUpTurnRestriction();
  bike.BikeControllerScript_REF->BikeSoundParent->setActive(true);
  handToStandings(bike, track.Waypoints);
  hangRearCamera(bike);
  bike.Player_Bike->setActive(true);
}

// The profile's rider on the bike: outfit, add-on texture and the animator the bike drives.
void GameManager::dressRider(PlayerBikes_Class& bike) {
  const int rider = PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func();
  bike.SetRider_Func();
  bike.Adon_Mat->mainTexture = sceneDataAt(RidersAdon, rider, "RidersAdon")->mainTexture;
  // Rider 0 is the male figure; any other index gets the female one.
  SceneObject& figure = rider != 0 ? *bike.FemaleRider : *bike.MaleRider;
  BikeControl& control = *bike.BikeControllerScript_REF;
  // The bike drives the animator of the figure chosen just above, so this must be redone whenever
  // the rider changes.
  control.PlayerAnim = figure.getComponentInChildren<Animator>(true);
  control.bikeSetting.bikerMan = figure.node();
}

// Gives the standings the same route the bike follows, and the camera switcher its target. Races
// and stunts both end their set-up of the bike through here.
void GameManager::handToStandings(PlayerBikes_Class& bike, const std::vector<Ref<Node>>& route) {
  PositionManager_Ref->BikePosManager_PlayerREFs = bike.BikePosManagerScript_PlayerREF;
  PositionManager_Ref->Waypoints = route;
  Camera_SwitcherScript->cameraTarget = bike.PlayerBike_Transform;
}

void GameManager::hangRearCamera(PlayerBikes_Class& bike) {
  // The camera is hung on the bike of this ride each time, as the player may have changed bikes.
  BackCamera->setParent(bike.PlayerBike_Transform.get());
  BackCamera->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  BackCamera->setLocalPosition({0.0f, 0.5f, 0.0f});
  // The final local position is (0, 0.5, -0.25), turned half round from the bike's heading.
  BackCamera->setLocalPosition(BackCamera->localPosition() - Vec3{0.0f, 0.0f, 0.25f});
}

// Gives each computer rider a route, a speed and a start slot, then shows its bike. Riders fill
// the slots from the front, moved back by one when the player starts first: with PlayerPos 1,
// rider 0 takes element 1 as second; with PlayerPos 4 and three riders, they take elements 0 to 2
// and the player element 3. Slots stay distinct only if the player starts first or behind all of
// them.
void GameManager::SetUpAIBikes() {
  const LevelInfo_class& info = level();
  Environment_Class& track = environment();
  playerposprefix = info.PlayerPos == 1 ? 1 : 0;
  // The list grows but never shrinks here, so it can be longer than this level's AiCount.
  if (static_cast<int>(PositionManager_Ref->AIMovementScripts_REF.size()) < info.AiCount) {
    PositionManager_Ref->AIMovementScripts_REF.resize(static_cast<size_t>(info.AiCount));
  }
  for (int k = 0; k < info.AiCount; ++k) {
    AIBIKES_CLASS& rider = sceneDataAt(Ai_Bikes_OBJ, k, "Ai_Bikes_OBJ");
    AIMovementScript& driver = *rider.AIMovementScript_REF;
    driver.SetUpBaseValues(k + 1 + playerposprefix, info.Laps, track.Waypoints,
                           track.Additionalpoints);
    // The upper bound is left out of the draw, hence the + 1: limits of 40 and 45 can give 45.
    driver.Max_Bike_Speed =
        static_cast<float>(random().range(info.AiSpeedMin, info.AiSpeedMax + 1));
    if (info.TrackNo == 1) driver.Speed_Multiplayer = 2.5f;
    const Node& slot = *sceneDataAt(track.StartPos, k + playerposprefix, "StartPos");
    rider.SetBikePos(slot.position(), slot.rotation());
    PositionManager_Ref->AIMovementScripts_REF[static_cast<size_t>(k)] = driver;
    // The bikes now stand on the grid; GameStart_Func enables their drivers at GO.
    rider.AI_Bike->setActive(true);
  }
}

// Shows the one hurdle layout the level names and gives back all the lives. HurdleValue counts
// from 0, so a track with four layouts accepts 0 to 3; anything else throws, because a knock-out
// without hurdles could not be played as meant.
void GameManager::SetUpHurdles() {
  const LevelInfo_class& info = level();
  Node& hurdles =
      *sceneDataAt(EnvironmentClass_OBJ, info.TrackNo - 1, "EnvironmentClass_OBJ").Hurdles_Parent;
  hurdles.object().setActive(true);
  // All layouts are hidden first, since one from an earlier level may still be on.
  for (Node* layout : hurdles.children()) layout->object().setActive(false);
  if (info.HurdleValue < 0 || info.HurdleValue >= hurdles.childCount()) {
    throw std::out_of_range("HurdleValue " + std::to_string(info.HurdleValue) +
                            " names no hurdle layout of track " + std::to_string(info.TrackNo));
  }
  hurdles.child(info.HurdleValue).object().setActive(true);
  Node& icons = HurdleHealthPanel->node().child(0);
  for (Node* icon : icons.children()) {
    // Undoes the LifeOut flags that HurdleHit set during an earlier ride.
    if (Animator* animator = icon->object().getComponent<Animator>())
      animator->setBool("LifeOut", false);
  }
}

void GameManager::SetUpMiniMap() {
  MiniMap_Script& map = *miniMap_ScriptRef;
  map.object().setActive(true);
  map.target = sceneDataAt(Player_Bikes_OBJ, Constants::Current_Bike, "Player_Bikes_OBJ")
                   .PlayerBike_Transform;
  map.node().setPosition(
      sceneDataAt(minimap_Target, Environment_Mode_No - 1, "minimap_Target")->position());
  // Zero means no size is known for the track, and the map camera then keeps the one it has.
  float size = 0.0f;
  if (Environment_Mode_No == 1 || Environment_Mode_No == 3) size = 150.0f;
  if (Environment_Mode_No == 2) size = 120.0f;
  if (size > 0.0f && map.miniMapCam) {
    map.miniMapCamSize = size;
    map.miniMapCam->orthographicSize = size;
  }
}

// Does for a stunt course what the environment and player steps do for a race, with the
// checkpoints' child nodes as the route. There are no computer riders, and the mini map is put
// away. Level n uses element n - 1 of each stunt list.
void GameManager::SetUpStuntMode() {
  const int n = Constants::Current_Level;
  disableOtherRunControllers();
  // The arena is asked for before any stunt list is read; StuntModeEnvironment is used without a
  // test at the end, so a listener must have set it by then.
  if (!StuntModeEnvironment) StuntArenaNeeded_Event.invoke();
  hideRideScenery();
  SceneObject& checkpoints = *sceneDataAt(StuntCheckPoints, n - 1, "StuntCheckPoints");
  checkpoints.setActive(true);
  sceneDataAt(StuntFinishPoints, n - 1, "StuntFinishPoints")->setActive(true);
  SceneObject& firstCheckpoint = checkpoints.node().child(0).object();
  firstCheckpoint.setActive(true);
  sceneDataAt(StuntLevels, n - 1, "StuntLevels")->setActive(true);
  std::vector<Ref<Node>> route;
  // Child order is the order of the route.
  for (Node* point : checkpoints.node().children()) route.emplace_back(point);

  Player_Bike_Index = Constants::Current_Bike;
  PlayerBikes_Class& bike = currentBike();
  const Node& start = *sceneDataAt(StuntStartPoints, n - 1, "StuntStartPoints");
  bike.SetBikePos(start.position(), start.rotation());
  // The checkpoints' distance markers measure to this bike (a race set-up sets it too).
  CheckPointScript::target = bike.PlayerBike_Transform;
  firstCheckpoint.setActive(true);
  // A stunt counts as a single lap with the player in first place.
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(1.0f, 1, route);
  BikeControl& control = *bike.BikeControllerScript_REF;
  control.bikeSetting.bikePower = kStuntBikePower;
  dressRider(bike);
  control.SetUpTurnRestriction();
  required(bike.Player_Bike->getComponent<SimpleMover>(), "SimpleMover").setEnabled(false);
  handToStandings(bike, route);
  bike.Player_Bike->setActive(true);
  BikeControl::Instance->BikeSoundParent->setActive(true);
  hangRearCamera(bike);

  setActive(BikeRaycast, false);
  miniMap_ScriptRef->object().setActive(false);
  MainMenuCam->setActive(false);
  // The cut scene plays once per stored profile data: the first ride finds 0, writes 1 and shows
  // it, and later rides skip it and hand the bike to physics at once. On that first ride the bike
  // is freed by GameStart_Func.
  if (store().getInt(Constants::StuntModeCutSceneKey, 0) != 0) {
    bike.RigidbodyPlayer_REF->setKinematic(false);
  } else {
    store().setInt(Constants::StuntModeCutSceneKey, 1);
    StuntModeCutScene->setActive(true);
  }
  StuntModeEnvironment->setActive(true);
}

// This is GO: frees the player's bike, enables the computer drivers and starts the standings. It
// relies on SetupGame_Func having placed everything and switched on the chosen bike.
void GameManager::GameStart_Func() {
  if (UIManager::Instance && UIManager::Instance->MudSplash) {
    SceneObject& splash = *UIManager::Instance->MudSplash;
    splash.setActive(false);
    if (Animator* animation = splash.getComponent<Animator>()) animation->setEnabled(false);
  }
  PositionManager_Ref->WrongDirection_IMGOBJ->setActive(false);
  for (PlayerBikes_Class& bike : Player_Bikes_OBJ) {
    // Only the bike switched on at set-up takes part; the other records are passed over.
    if (!isActive(bike.Player_Bike)) continue;
    bike.RigidbodyPlayer_REF->setKinematic(false);
    bike.RigidbodyPlayer_REF->setDrag(0.0f);
    releaseBikeControls(*BikeControl::Instance);
    bike.BikeControllerScript_REF->brake = false;
  }
  const LevelInfo_class& info = level();
  // Only the modes with computer riders wake drivers, and only the first AiCount of them.
  if (Constants::Current_Mode != ModeNumber::FreeRide &&
      Constants::Current_Mode != ModeNumber::Stunt) {
    for (int k = 0; k < info.AiCount; ++k) {
      sceneDataAt(Ai_Bikes_OBJ, k, "Ai_Bikes_OBJ").AIMovementScript_REF->setEnabled(true);
    }
  }
  // The count of racers includes the player, so five computer riders make six.
  PositionManager_Ref->SetUPBasicVarients_Func(info.Laps, info.AiCount + 1);
  beforeGo_ = false;
  logStartEvent();
}

// Covers both halves of a ride: beforeGo_ holds from set-up to GO, and the standings' GameGo_Bool
// answers after that.
bool GameManager::rideInProgress() const {
  return beforeGo_ || (PositionManager_Ref && PositionManager_Ref->GameGo_Bool);
}

void GameManager::releaseBikeControls(BikeControl& bike) {
  bike.steerAmount = 0.0f;
  bike.shift = false;
  bike.accelFwd = 0.0f;
  bike.brake = false;
}

// Builds the event name from mode, level and interface variant: race level 7 under variant 2 logs
// Level_7_With_UI_2_Start. Free ride carries no level number, and an unlisted mode logs nothing.
void GameManager::logStartEvent() {
  const std::string u = std::to_string(Constants::UINumber);
  const std::string v = std::to_string(level().Level_Value);
  std::string event;
  switch (Constants::Current_Mode) {
    case ModeNumber::FreeRide:
      event = "FreeMode_Start_With_UI_" + u;
      break;
    case ModeNumber::Race:
      event = "Level_" + v + "_With_UI_" + u + "_Start";
      break;
    case ModeNumber::KnockOut:
      event = "KnockOutLevel_" + v + "_With_UI_" + u + "_Start";
      break;
    case ModeNumber::Stunt:
      event = "StuntMode_" + v + "_With_UI_" + u + "_Start";
      break;
    default:
      return;
  }
  if (AnalyticsInitialization::instance) AnalyticsInitialization::instance->LogEvent(event);
}

// A knockout's opening runs at 0.25 s, before the set-up (0.5 s) has chosen the track, so the
// start camera goes to the mark of the chosen level's own track, built here if need be: the
// previous ride's track may not be built in this scene at all.
void GameManager::StartGameStartAnim_Func() {
  const int track = level().TrackNo;
  ensureTrack(track);
  Node& mark = *sceneDataAt(EnvironmentClass_OBJ, track - 1, "EnvironmentClass_OBJ")
                    .StartCameraAnim_transform;
  SceneObject& startCamera = *GameStartAnimCam;
  startCamera.node().setParent(&mark);
  // Set after the parenting, so the camera stands exactly on the mark whatever offset it had
  // before.
  startCamera.node().setPositionAndRotation(mark.position(), mark.rotation());
  startCamera.setActive(true);
  required(startCamera.getComponent<Animator>(), "GameStartAnimCam's Animator")
      .setTrigger("GameStart");
  Camera_SwitcherScript->object().setActive(true);
  MainMenuCam->setActive(false);
  releaseTouchControls();
}

void GameManager::releaseTouchControls() {
  Mobile_Input->Racerightleft_Button();
  Mobile_Input->NitroButtonUp();
  Mobile_Input->Racedown_Button();
}

// Answers the finish event: the bike's own end animation takes over from the main camera, and the
// bikes are cleared away in two steps, the computer riders after 0.7 s and the player's bike
// another half second of real time later.
void GameManager::GameComplete_Func() {
  if (level().Laps == 0.5f) environment().HalfStartFinishObject->setActive(false);
  Animator& finish = *currentBike().GameEndAnim;
  // DisableBike leaves this object off, so it is switched on again before its trigger is set.
  finish.object().setActive(true);
  camSwitcher::instance->BikeMainCam->object().setActive(false);
  finish.setTrigger("GameEnd");
  invoke("DeactivateBikesForGameEnd_Func", kBikesAwayDelay);
}

// Goes through all records rather than the level's AiCount, so every record must have its driver
// set. The routes are emptied here and given anew by SetUpAIBikes.
void GameManager::putAwayAIBikes() {
  for (AIBIKES_CLASS& rider : Ai_Bikes_OBJ) {
    if (isActive(rider.AI_Bike)) rider.AI_Bike->setActive(false);
    AIMovementScript& driver = *rider.AIMovementScript_REF;
    driver.Waypoints.clear();
    driver.Additional_Points.clear();
    driver.setEnabled(false);
  }
}

void GameManager::DeactivateBikesForGameEnd_Func() {
  putAwayAIBikes();
  for (size_t i = 0; i < Player_Bikes_OBJ.size(); ++i) {
    PlayerBikes_Class& bike = Player_Bikes_OBJ[i];
    if (!isActive(bike.Player_Bike)) continue;
    // Physics lets go of the bike now, while it stays visible until DisableBike hides it.
    bike.RigidbodyPlayer_REF->setKinematic(true);
    // The routine gets an index and looks the record up again after its wait, so it holds no
    // reference into the list meanwhile.
    startRoutine(DisableBike(static_cast<int>(i)));
  }
}

// Real time, so the bike goes away while the finish has the game slowed down.
Routine GameManager::DisableBike(int index) {
  co_await waitRealSeconds(0.5f);
  PlayerBikes_Class& bike = sceneDataAt(Player_Bikes_OBJ, index, "Player_Bikes_OBJ");
  bike.GameEndAnim->object().setActive(false);
  releaseBikeControls(*bike.BikeControllerScript_REF);
  bike.Player_Bike->setActive(false);
}

// Ends a ride at once, without the finish animation, and returns to the menu camera. It clears
// both flags behind rideInProgress(), so no ride is reported afterwards.
void GameManager::StopGame() {
  putAwayAIBikes();
  for (PlayerBikes_Class& bike : Player_Bikes_OBJ) {
    if (!isActive(bike.Player_Bike)) continue;
    releaseBikeControls(*BikeControl::Instance);
    Camera_SwitcherScript->currentCameraIndex = kChaseView;
    Camera_SwitcherScript->CamSetup();
    bike.RigidbodyPlayer_REF->setKinematic(true);
    bike.Player_Bike->setActive(false);
  }
  hideRideScenery();
  beforeGo_ = false;
  PositionManager::Instance->GameGo_Bool = false;
  Environment_Class& track = environment();
  if (track.GameWinHalf_OBJ) track.GameWinHalf_OBJ->setActive(false);
  if (track.GameWinCOM_OBJ) track.GameWinCOM_OBJ->setActive(false);
  // StartGameStartAnim_Func hung this camera on a mark of the track; it comes back under this
  // object so that it no longer depends on that track.
  GameStartAnimCam->node().setParent(&node());
  GameStartAnimCam->setActive(false);
  MainMenuCam->setActive(true);
  Camera_SwitcherScript->object().setActive(false);
  releaseTouchControls();
}

// The old ride must be stopped first: StopGame hides scenery and bikes and clears beforeGo_, all
// of which the set-up then switches on again.
void GameManager::ResetGame() {
  StopGame();
  SetupGame_Func();
}

// Handles a crash into a hurdle. A healthID of 0 or more is the child index of the life icon to
// put out; a negative one means no life is left, so the bike is respawned, its engine and nitro
// sounds stop and the interface is told of the knock-out.
void GameManager::HurdleHit(int healthID) {
  // Controls are let go first, so input held at the moment of the crash does not carry on.
  ResetBikeAttributes();
  Node& pictures = *CrashImageParent;
  SceneObject& picture = pictures.child(random().range(0, pictures.childCount())).object();
  picture.setActive(true);
  if (healthID < 0) {
    BikeAnimation::Instance->RespawnCrashedBike();
    // The knock-out does not keep the crash picture; after an ordinary hit it is left showing
    // here.
    picture.setActive(false);
    BikeControl::BikeSounds& sounds = BikeControl::Instance->bikeSounds;
    for (const Ref<AudioSource>& sound : {sounds.LowEngine, sounds.HighEngine, sounds.NOSSound1,
                                          sounds.NOSSound2, sounds.NOSSound3}) {
      if (sound) sound->stop();
    }
    GamePlayUI_Controller_Ref->hurdleKnockedOut();
    return;
  }
  SceneObject& icon = lifeIcon(*HurdleHealthPanel, healthID);
  required(icon.getComponent<Animator>(), "life icon Animator").setBool("LifeOut", true);
  // The flag marks the icon as spent, alongside the animation started just above.
  required(icon.getComponent<HealthPointDisabler>(), "HealthPointDisabler").Destroyed = true;
}

void GameManager::ResetBikeAttributes() {
  releaseRidingControls();
}

}  // namespace dg
