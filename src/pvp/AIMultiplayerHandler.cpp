/*
 * Runs one race between the player's bike and a computer opponent, from scene setup to the buttons
 * that leave it. start prepares both bikes and begins Countdown, whose GO step launches GoRoutine;
 * that shows the riding panel and calls GameStart_Func to release the bikes. LevelComplete and
 * LevelFail meet in endRace, which slows time, fills in the verdict and starts two delayed paths:
 * one shuts the bikes down, the other brings up the result screen. Level, bike and opponent are
 * held as indices and looked up again at each use, so the order in which those indices change
 * matters.
 */
#include "pvp/AIMultiplayerHandler.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "frontend/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "pvp/MultiplayerLevelManager.h"
#include "pvp/PositionManager.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/PlayerBikeRecords.h"
#include "riding/RidingControls.h"
#include "riding/SimpleMover.h"
#include "riding/camSwitcher.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerCard.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/SceneDataAccess.h"
#include "state/SceneRoute.h"

namespace dg {

namespace {

constexpr int kRidingFrameRate = 50;
// The start slot both racers' counters are given.
constexpr int kStartSlot = 2;
// The opponent's target speed: a whole number from 17 to 24.
constexpr int kOpponentSpeedMin = 17;
constexpr int kOpponentSpeedMax = 24;
constexpr float kGoToRelease = 0.6f;
constexpr float kFinishTimeScale = 0.5f;
constexpr float kBikeShutDown = 0.5f;
constexpr int kFinishView = 3;

// Unset references are skipped here and in the two helpers below, so the scene may leave such
// objects out.
void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

void setText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void setSprite(const Ref<Image>& image, SpritePtr sprite) {
  if (image) image->sprite = std::move(sprite);
}

std::string_view opponentName(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Constants::OpponentsName.size()) {
    throw std::out_of_range("Constants.OpponentIndex " + std::to_string(index) +
                            " names none of the " +
                            std::to_string(Constants::OpponentsName.size()) + " opponents");
  }
  return Constants::OpponentsName[static_cast<size_t>(index)];
}

void releaseControls(BikeControl& bike) {
  bike.steerAmount = 0.0f;
  bike.shift = false;
  bike.accelFwd = 0.0f;
  bike.brake = false;
}

}  // namespace

void AIMultiplayerHandler::awake() {
  Instance = this;
  onMessage("DeactivateBikesForGameEnd_Func",
            &AIMultiplayerHandler::DeactivateBikesForGameEnd_Func);
  application().setTargetFrameRate(kRidingFrameRate);
}

void AIMultiplayerHandler::start() {
  // Publishing this controller emptied the other run controllers' slots.
  UIManager::Instance = nullptr;
  // Must come before SetupGame_Func, whose first steps look up the current bike in this list.
  fillPlayerBikeRecords(*PlayerBike_Parent, Player_Bikes_OBJ);
  Constants::HasPlayedLevel = true;
  application().setSleepTimeout(Application::kNeverSleep);
  Constants::IgnoreCollision = false;
  SetupGame_Func();
  startRoutine(Countdown());
}

void AIMultiplayerHandler::update() {
  if (input().getButtonDown("Pause")) togglePause();
  BikeControl* bike = currentBike().BikeControllerScript_REF.get();
  if (!bike) return;
  if (SpeedNeedle_Transform) SpeedNeedle_Transform->setLocalEulerAngles({0, 0, -bike->NeedleAngle});
  if (Speedometer_Text) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.0f", bike->speed);
    Speedometer_Text->text = digits;
  }
}

// Reads the index at each call: once FinalScreenRoutine has stored the next level, this returns
// that one and not the level just ridden.
PVPMode& AIMultiplayerHandler::level() {
  return sceneDataAt(LevelsObject, Constants::CurrentMultiplayerLevel, "LevelsObject");
}

// Uses the index copied in SetupGame_Func, so a later change of Constants::Current_Bike does not
// switch bikes mid-race.
PlayerBikes_Class& AIMultiplayerHandler::currentBike() {
  return sceneDataAt(Player_Bikes_OBJ, Player_Bike_Index, "Player_Bikes_OBJ");
}

AIBIKES_CLASS& AIMultiplayerHandler::opponent() {
  return sceneDataAt(Ai_Bikes_OBJ, Constants::OpponentIndex, "Ai_Bikes_OBJ");
}

std::optional<RideLevel> AIMultiplayerHandler::rideLevel() const {
  return RideLevel{LevelManager->CurrentLevel_OBJ.Level_Value, 0};
}

// True through the countdown as well, since setup sets the flag before the count starts.
bool AIMultiplayerHandler::rideInProgress() const {
  return rideSetUp_ && !finished_;
}

std::optional<int> AIMultiplayerHandler::playerFinalPlace() const {
  if (!finished_ || !PositionManager_Ref) return std::nullopt;
  return PositionManager_Ref->FinalPosition;
}

void AIMultiplayerHandler::SetupGame_Func() {
  // Has to be set before the first currentBike() call.
  Player_Bike_Index = Constants::Current_Bike;
  if (SimpleMover* mover = currentBike().Player_Bike->getComponent<SimpleMover>())
    mover->setEnabled(false);
  if (!Skyboxes.empty()) {
    const int sky = random().range(0, static_cast<int>(Skyboxes.size()));
    scene().system<RenderSettings>().skybox = Skyboxes[static_cast<size_t>(sky)];
  }
  currentBike().BikeControllerScript_REF->SetUpTurnRestriction();
  level().PVPLevels->setActive(true);
  SetUpPlayer();
  SetUpAIBikes();
  for (const Ref<SceneObject>& probe : BikeRaycast) setActive(probe, true);
  setActive(MinmapImg, false);
  if (BikeAnimation::Instance) BikeAnimation::Instance->InSpline = true;
  Camera_SwitcherScript->object().setActive(true);
  rideSetUp_ = true;
}

void AIMultiplayerHandler::SetUpPlayer() {
  PVPMode& track = level();
  PlayerBikes_Class& bike = currentBike();
  const Node& start = required(track.PVPPlayerStartPoints.get(), "PVPPlayerStartPoints");
  bike.SetBikePos(start.position(), start.rotation());
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(LevelManager->CurrentLevel_OBJ.Laps,
                                                       kStartSlot, track.PVPCheckPoints);
  dressRider(bike);
  BikeControl& control = *bike.BikeControllerScript_REF;
  control.SetUpTurnRestriction();
  setActive(control.BikeSoundParent, true);
  PositionManager_Ref->BikePosManager_PlayerREFs = bike.BikePosManagerScript_PlayerREF;
  // The player, the opponent and this manager are given the same checkpoints, so progress is
  // counted over one route.
  PositionManager_Ref->Waypoints = track.PVPCheckPoints;
  Camera_SwitcherScript->cameraTarget = bike.PlayerBike_Transform;
  if (BackCamera) {
    // Parent first: the angles and offset after it are relative to the bike, and 180 degrees of
    // yaw turns the camera to face backwards.
    BackCamera->setParent(bike.PlayerBike_Transform.get());
    BackCamera->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    BackCamera->setLocalPosition({0.0f, 0.5f, -0.25f});
  }
  bike.Player_Bike->setActive(true);
}

// The profile's rider on the bike: outfit, add-on texture and the animator the bike drives.
void AIMultiplayerHandler::dressRider(PlayerBikes_Class& bike) {
  const int rider = PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func();
  bike.SetRider_Func();
  if (bike.Adon_Mat)
    bike.Adon_Mat->mainTexture = sceneDataAt(RidersAdon, rider, "RidersAdon")->mainTexture;
  // Rider 0 uses the male figure and any other index the female one.
  SceneObject& figure = rider != 0 ? *bike.FemaleRider : *bike.MaleRider;
  BikeControl& control = *bike.BikeControllerScript_REF;
  control.PlayerAnim = figure.getComponentInChildren<Animator>(true);
  control.bikeSetting.bikerMan = figure.node();
}

void AIMultiplayerHandler::SetUpAIBikes() {
  PVPMode& track = level();
  AIBIKES_CLASS& rider = opponent();
  // Fields are only filled here; GameStart_Func enables the driver later, and its onEnable resets
  // the waypoint index, laps and lean.
  AIMovementScript& driver = *rider.AIMovementScript_REF;
  driver.Current_Pos = kStartSlot;
  driver.Max_Laps = LevelManager->CurrentLevel_OBJ.Laps;
  driver.Current_Laps = 0.0f;
  driver.Waypoints = track.PVPCheckPoints;
  driver.Additional_Points = track.AdditionalPoints;
  driver.path2 = false;
  // The added 1 makes 24 reachable, because range leaves out its upper bound.
  driver.Max_Bike_Speed =
      static_cast<float>(random().range(kOpponentSpeedMin, kOpponentSpeedMax + 1));
  const Node& start = required(track.PVPAIStartPoints.get(), "PVPAIStartPoints");
  rider.SetBikePos(start.position(), start.rotation());
  // The single opponent sits in slot 0; an empty list is grown to hold it, a filled one is
  // overwritten in place.
  if (PositionManager_Ref->AIMovementScripts_REF.empty())
    PositionManager_Ref->AIMovementScripts_REF.resize(1);
  PositionManager_Ref->AIMovementScripts_REF[0] = driver;
  rider.AI_Bike->setActive(true);
}

// All waits in real time: the count runs at its pace whatever the time scale.
Routine AIMultiplayerHandler::Countdown() {
  // The fly-over camera takes over from the riding camera until GoRoutine swaps them back.
  setActive(Camera_SwitcherScript->BikeMainCam->object(), false);
  SceneObject& flyOver = required(level().StartingCam.get(), "StartingCam");
  flyOver.setActive(true);
  if (Animator* flight = flyOver.getComponent<Animator>()) flight->setTrigger("GameStart");
  co_await waitRealSeconds(DeactivationTime);
  // The count lasts DeactivationTime plus fadeintime and fadeouttime per sprite: 3 seconds, four
  // sprites and 0.5 for both fades make 7. The sprite list just sets the number of steps here;
  // what shows is the child of _123GO_Image at that index.
  for (size_t i = 0; i < _123GO_Sprites.size(); ++i) {
    co_await waitRealSeconds(fadeintime);
    SceneObject* picture = nullptr;
    if (_123GO_Image && i < static_cast<size_t>(_123GO_Image->node().childCount())) {
      picture = &_123GO_Image->node().child(static_cast<int>(i)).object();
      picture->setActive(true);
      if (Animator* pop = _123GO_Image->getComponent<Animator>()) {
        pop->setEnabled(true);
        pop->setTrigger("GameStart");
      }
    }
    if (GameStart321Go_AudioSource && i < GameStart321GO_Clips.size()) {
      GameStart321Go_AudioSource->clip = GameStart321GO_Clips[i]->wait();
      GameStart321Go_AudioSource->play();
    }
    // Started, not awaited, so the release runs beside the rest of this step and the GO picture
    // still gets its fade-out time.
    if (i == kGoStep) startRoutine(GoRoutine());
    co_await waitRealSeconds(fadeouttime);
    if (picture) picture->setActive(false);
  }
}

// Level 3 with UI 2 gives PVP_Mode_Level_3_With_UI_2; callers add _Start, _Completed or _Failed.
std::string AIMultiplayerHandler::levelEventPrefix() const {
  return "PVP_Mode_Level_" + std::to_string(Constants::CurrentMultiplayerLevel) + "_With_UI_" +
         std::to_string(Constants::UINumber);
}

void AIMultiplayerHandler::logEvent(const std::string& event) const {
  if (AnalyticsInitialization::instance) AnalyticsInitialization::instance->LogEvent(event);
}

Routine AIMultiplayerHandler::GoRoutine() {
  logEvent(levelEventPrefix() + "_Start");
  co_await waitSeconds(kGoToRelease);
  setActive(GamePlayUI, true);
  // The riding camera comes on before the fly-over goes off, so there is no moment without a
  // camera.
  setActive(Camera_SwitcherScript->BikeMainCam->object(), true);
  setActive(level().StartingCam, false);
  GameStart_Func();
}

void AIMultiplayerHandler::GameStart_Func() {
  setActive(PositionManager_Ref->WrongDirection_IMGOBJ, false);
  for (PlayerBikes_Class& bike : Player_Bikes_OBJ) {
    // Switched-off bikes are passed over; SetUpPlayer switched on the one being ridden.
    if (!bike.Player_Bike || !bike.Player_Bike->activeSelf()) continue;
    bike.RigidbodyPlayer_REF->setKinematic(false);
    bike.RigidbodyPlayer_REF->setDrag(0.0f);
    // Clears whatever the controls hold from the countdown, so the bike starts from neutral.
    BikeControl& ridden = *BikeControl::Instance;
    ridden.steerAmount = 0.0f;
    ridden.shift = false;
    ridden.accelFwd = 0.0f;
    ridden.brake = false;
    bike.BikeControllerScript_REF->brake = false;
  }
  // Runs the driver's onEnable, so the route must be in place by now.
  opponent().AIMovementScript_REF->setEnabled(true);
  const MultiPlayerLevelClasss& record = LevelManager->CurrentLevel_OBJ;
  // The player makes the extra one: AiCount 1 means two racers.
  PositionManager_Ref->SetUPBasicVarients_Func(record.Laps, record.AiCount + 1);
  // Named after Level_Value, while the event in GoRoutine uses the level index, so the two start
  // events may carry different numbers.
  logEvent("PVP_MODE_Level" + std::to_string(record.Level_Value) + "_With_UI_" +
           std::to_string(Constants::UINumber) + "_Start");
}

void AIMultiplayerHandler::ResetBikeAttributes() {
  releaseRidingControls();
}

void AIMultiplayerHandler::LevelComplete() {
  endRace(true);
}

void AIMultiplayerHandler::LevelFail() {
  endRace(false);
}

// A finish volume may be entered again while the race is being wound up; the reward, the
// level step and the events belong to the first entry only.
void AIMultiplayerHandler::endRace(bool won) {
  if (finished_) return;
  // Set before any other step, so a second finish call made during the wind-up returns at once and
  // rideInProgress turns false straight away.
  finished_ = true;
  BikeControl& ridden = *BikeControl::Instance;
  ridden.shift = false;
  ridden.brake = false;
  ridden.accelFwd = 0.0f;
  if (BikeCamera::instance) {
    if (BikeControl* bike = BikeCamera::instance->bikeScript.get()) bike->UnBoost();
    BikeCamera::instance->NOSBtnUnPress();
  }
  if (FinalAudioSource) {
    // With no stored volume the fallback is 0 and the clip is silent.
    FinalAudioSource->volume = store().getFloat(Constants::MusicValueKey, 0.0f);
    FinalAudioSource->clip = won ? LevelCompleteAudio : LevelFailAudio;
    FinalAudioSource->play();
  }
  // Half speed lasts until a button handler sets the scale back to 1.
  time().setTimeScale(kFinishTimeScale);
  showVerdict(won);
  if (won) PlayerPrefsManager_Script::_Instance->SetPlayerCash_Func(CashReward);
  PositionManager_Ref->GameComplete_Func();
  GameComplete_Func();
  SetRacersStats();
  if (won) {
    setText(LevelCompleteTime, RaceTimeText(PositionManager_Ref->FinalTime));
    setText(CashText, std::to_string(CashReward));
  }
  // Logged before FinalScreenRoutine starts, because that routine moves the level index and the
  // event would name the next level.
  logEvent(levelEventPrefix() + (won ? "_Completed" : "_Failed"));
  startRoutine(FinalScreenRoutine());
}

void AIMultiplayerHandler::showVerdict(bool won) {
  // Kept for BtnContinue, which picks the win or fail panel by it.
  IsLevelComplete = won;
  setActive(ContinueButton, false);
  setSprite(PlayerBG, won ? WinnerSprite : LoserSprite);
  setSprite(OpponentBG, won ? LoserSprite : WinnerSprite);
  setText(PlayerRank, won ? "WINNER" : "LOSER");
  setText(OpponentRank, won ? "LOSER" : "WINNER");
  setActive(PlayerGlow, won);
  setActive(PlayerTrophy, won);
  setActive(OpponentGlow, !won);
  setActive(OpponentTrophy, !won);
}

std::string AIMultiplayerHandler::RaceTimeText(float seconds) {
  // Both parts are rounded down: 125.7 seconds gives 2 minutes and 5.7 left over, shown as 02:05.
  // From 100 minutes the first field grows to three digits.
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void AIMultiplayerHandler::GameComplete_Func() {
  PlayerBikes_Class& bike = currentBike();
  if (Animator* finish = bike.GameEndAnim.get()) {
    finish->object().setActive(true);
    finish->setTrigger("GameEnd");
  }
  ResetBikeAttributes();
  if (BikeControl* target =
          Camera_SwitcherScript->cameraTarget->object().getComponent<BikeControl>()) {
    // The brake goes on after ResetBikeAttributes, which would otherwise have the last word on the
    // controls.
    target->brake = true;
    target->steerAmount = 0.0f;
    target->accelFwd = 0.0f;
  }
  Camera_SwitcherScript->currentCameraIndex = kFinishView;
  Camera_SwitcherScript->CamSetup();
  invoke("DeactivateBikesForGameEnd_Func", DelayForFinalScreen);
}

// Reached from DeactivateBikesForGameEnd_Func and from StopGame; a repeat finds an empty route and
// a disabled driver and changes nothing.
void AIMultiplayerHandler::putAwayOpponent() {
  AIBIKES_CLASS& rider = opponent();
  setActive(rider.AI_Bike, false);
  AIMovementScript& driver = *rider.AIMovementScript_REF;
  driver.Waypoints.clear();
  driver.Additional_Points.clear();
  driver.setEnabled(false);
}

void AIMultiplayerHandler::DeactivateBikesForGameEnd_Func() {
  putAwayOpponent();
  currentBike().RigidbodyPlayer_REF->setKinematic(true);
  startRoutine(ShutDownBike(Player_Bike_Index));
}

// Real time, so the bike goes away while the finish has the game slowed down.
Routine AIMultiplayerHandler::ShutDownBike(int index) {
  co_await waitRealSeconds(kBikeShutDown);
  // Looked up after the wait from an index copied into the coroutine, so no reference is held
  // across the suspension.
  PlayerBikes_Class& bike = sceneDataAt(Player_Bikes_OBJ, index, "Player_Bikes_OBJ");
  if (bike.GameEndAnim) bike.GameEndAnim->object().setActive(false);
  releaseControls(*bike.BikeControllerScript_REF);
  bike.Player_Bike->setActive(false);
}

void AIMultiplayerHandler::SetRacersStats() {
  setText(PlayerName, GetPlayerName());
  setSprite(PlayerAvatar, sceneDataAt(Avatars, GetPlayerIndex(), "Avatars"));
  setSprite(PlayerFlag, sceneDataAt(Flags, GetPlayerFlagIndex(), "Flags"));
  // One index picks both the rival's name and avatar; the flag has its own. The avatar and flag
  // lists serve both racers.
  const int rival = Constants::OpponentIndex;
  setText(OpponentName, std::string(opponentName(rival)));
  setSprite(OpponentAvatar, sceneDataAt(Avatars, rival, "Avatars"));
  setSprite(OpponentFlag, sceneDataAt(Flags, Constants::OpponentFlagIndex, "Flags"));
}

// The next race's level is stored before the result shows: the level just ridden moves on
// by one, from the tenth back to the first, and the stored progress is that next level.
Routine AIMultiplayerHandler::FinalScreenRoutine() {
  PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  profile.SetCurrentPVPLevel();
  Constants::CurrentMultiplayerLevel = profile.GetCurrentPVPLevel();
  co_await waitSeconds(DelayForFinalScreen);
  // The result screen takes the riding panel's place.
  setActive(GamePlayUI, false);
  setActive(FinalScreen, true);
  // Must come before restoreStoredBike: StopGame finds the bike through Constants::Current_Bike,
  // and after a trial ride that would already name the stored bike and leave the ridden one on.
  StopGame();
  co_await waitSeconds(DelayForContinueBtn);
  setActive(ContinueButton, true);
  restoreStoredBike();
}

void AIMultiplayerHandler::StopGame() {
  putAwayOpponent();
  if (BikeControl::Instance) BikeControl::Instance->steerAmount = 0.0f;
  PlayerBikes_Class& bike =
      sceneDataAt(Player_Bikes_OBJ, Constants::Current_Bike, "Player_Bikes_OBJ");
  bike.RigidbodyPlayer_REF->setKinematic(true);
  bike.Player_Bike->setActive(false);
}

// Ends a trial bike: the next ride is on the stored bike.
void AIMultiplayerHandler::restoreStoredBike() {
  // After a trial on bike 4 with bike 1 stored, Current_Bike goes back to 1.
  Constants::BikeSelectedViaVideo = false;
  Constants::Current_Bike = PlayerPrefsManager_Script::_Instance->GetCurrentBike_Func();
}

void AIMultiplayerHandler::BtnContinue() {
  setActive(FinalScreen, false);
  setActive(IsLevelComplete ? LevelCompletePanel : LevelFailPanel, true);
}

// The pause key or button: pauses the race while the riding panel shows, resumes a paused one.
void AIMultiplayerHandler::togglePause() {
  // An open pause panel is checked first, so the same key closes it. A finished race cannot be
  // paused here, as resuming would set the scale to 1 and end the slow finish.
  if (PausePanel && PausePanel->activeSelf()) {
    BtnResume();
  } else if (GamePlayUI && GamePlayUI->activeSelf() && !finished_) {
    BtnPause();
  }
}

void AIMultiplayerHandler::BtnPause() {
  time().setTimeScale(0.0f);
  setActive(GamePlayUI, false);
  setActive(PausePanel, true);
}

void AIMultiplayerHandler::BtnResume() {
  time().setTimeScale(1.0f);
  setActive(GamePlayUI, true);
  setActive(PausePanel, false);
}

void AIMultiplayerHandler::BtnNextLevel() {
  // Clears the 0 of a pause or the 0.5 of the finish before the loading scene.
  time().setTimeScale(1.0f);
  // No level is chosen here: after a finished race FinalScreenRoutine has already moved
  // CurrentMultiplayerLevel on.
  loadThroughLoadingScene(scenes(), Constants::PVPModeLoadingScene);
}

void AIMultiplayerHandler::BtnRetry() {
  // Restored before loading, because SetupGame_Func takes the next race's bike from
  // Constants::Current_Bike.
  restoreStoredBike();
  BtnNextLevel();
}

void AIMultiplayerHandler::BtnHome() {
  time().setTimeScale(1.0f);
  restoreStoredBike();
  loadThroughLoadingScene(scenes(), Constants::MainMenuScene);
}

std::string AIMultiplayerHandler::GetPlayerName() const {
  return PlayerCard::name(store());
}

int AIMultiplayerHandler::GetPlayerIndex() const {
  return PlayerCard::avatarIndex(store());
}

int AIMultiplayerHandler::GetPlayerFlagIndex() const {
  return PlayerCard::flagIndex(store());
}

}  // namespace dg
