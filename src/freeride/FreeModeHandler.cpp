/*
 * Sets up a free ride and keeps the ridden bike on the map. After a short delay start() runs
 * SetUpBike, SetUpRider and GameStart_Func in that order; the later steps rely on the bike index
 * and the active bike left by the first. From then on fixedUpdate checks the position of whichever
 * bike is ridden, the profile's or the touch-input one, and ResetBike moves it to a random respawn
 * point when it is off the map. FreeModeManager decides whether the ride counts as in progress.
 */
#include "freeride/FreeModeHandler.h"

#include <cmath>
#include <string>

#include "freeride/FreeRideBikeStyle.h"
#include "freeride/FreemodeManager.h"
#include "frontend/SoundManager.h"
#include "frontend/UIManager.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/BikeControl.h"
#include "riding/BikeController.h"
#include "riding/BikePosManager.h"
#include "riding/RidingControls.h"
#include "riding/camSwitcher.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/SceneDataAccess.h"

namespace dg {

namespace {

constexpr int kWeathers = 3;
constexpr const char* kWeatherNames[kWeathers] = {"Green", "Desert", "Snow"};

void logEvent(const std::string& name) {
  if (AnalyticsInitialization::instance) AnalyticsInitialization::instance->LogEvent(name);
}

}  // namespace

void FreeModeHandler::awake() {
  Instance = this;
  // Registers the handler under the name that start() passes to invoke; the two strings must
  // match.
  onMessage("ShowInterstitialAd", &FreeModeHandler::ShowInterstitialAd);
}

void FreeModeHandler::start() {
  log().info("Current mode " + std::to_string(Constants::Current_Mode));
  if (SoundManager::instance) SoundManager::instance->PlayMusic("GamePlay");
  // The two delays run independently: set-up comes at 0.5 s and the ad request at 1 s, so the bike
  // is in place before the ad is asked for.
  invoke("ShowInterstitialAd", kInterstitialDelay);
  startRoutine(setUpAfterDelay());
}

Routine FreeModeHandler::setUpAfterDelay() {
  co_await waitSeconds(kSetUpDelay);
  // The bike comes first because SetUpRider dresses currentBike(), which depends on the index
  // SetUpBike reads from the profile.
  SetUpBike();
  SetUpRider();
  GameStart_Func();
}

void FreeModeHandler::ShowInterstitialAd() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
}

PlayerBikes_Class& FreeModeHandler::currentBike() {
  return sceneDataAt(Player_Bikes_OBJ, Player_Bike_Index, "Player_Bikes_OBJ");
}

void FreeModeHandler::SetUpBike() {
  Free_Mode->setActive(true);
  Player_Bike_Index = PlayerPrefsManager_Script::_Instance->GetCurrentBike_Func();
  Constants::Current_Bike = Player_Bike_Index;
  PlayerBikes_Class& bike = currentBike();
  // The bike is placed while its object has yet to be switched on below, so it appears at the
  // start point and not where the scene left it.
  bike.SetBikePos(FreeMode_StartPos->position(), FreeMode_StartPos->rotation());
  bike.BikePosManagerScript_PlayerREF->SetUpBaseValues(0.0f, 1, {});
  BikeControl& control = *bike.BikeControllerScript_REF;
  control.bikeSetting.bikePower = kBikePower;
  control.bikeSetting.LimitForwardSpeed = kForwardSpeedLimit;
  Camera_SwitcherScript->cameraTarget = bike.PlayerBike_Transform;
  bike.Player_Bike->setActive(true);
  bike.RigidbodyPlayer_REF->setKinematic(false);
  control.SetUpTurnRestriction();
  control.BikeSoundParent->setActive(true);
  for (const Ref<SceneObject>& probe : BikeRaycast) probe->setActive(true);
  applyWeather();
  // The mini-map is optional, as are the rear and menu cameras; the other references used in this
  // method must be set.
  if (miniMap_ScriptRef) {
    miniMap_ScriptRef->object().setActive(true);
    miniMap_ScriptRef->miniMapCam->orthographicSize = kMiniMapSize;
    miniMap_ScriptRef->node().setPosition(minimap_Target->position());
    // The map follows the rider across the open map.
    miniMap_ScriptRef->target = bike.PlayerBike_Transform;
  }
  hangRearCamera(bike);
  // The riding rig is switched on before the menu camera goes off, so there is no moment without a
  // camera.
  Camera_SwitcherScript->object().setActive(true);
  if (MainMenuCam) MainMenuCam->setActive(false);
  // fixedUpdate skips its map check while this manager is disabled, so enabling it last keeps a
  // half-built ride from being reset.
  FreeModeManager->setEnabled(true);
  FreeModeManager->CustomStart();
}

void FreeModeHandler::hangRearCamera(PlayerBikes_Class& bike) {
  if (!BackCamera) return;
  BackCamera->setParent(bike.PlayerBike_Transform.get());
  // Half a turn about the vertical axis makes the camera look back, against the bike's heading.
  BackCamera->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  BackCamera->setLocalPosition({0.0f, 0.5f, -0.25f});
}

// One of the three weathers' textures on the map's road and ground, named in Weather; the
// touch-input bike throws that weather's tyre dust.
void FreeModeHandler::applyWeather() {
  Environment_Class& e = Environment;
  // Both materials are needed. Without them the method changes nothing, and Weather keeps the
  // value it had.
  if (!e.EnvironmentRoad_Mat || !e.EnvironmentGround_Mat) return;
  // The draw is used as an array index, 0 to 2, so the range leaves out its upper end.
  const int weather = random().range(0, kWeathers);
  // Both texture lists follow the order of kWeatherNames, so one draw picks a matching set: 1
  // gives the desert road, the desert ground and "Desert". A new weather needs an entry in all
  // three lists.
  const TexturePtr roads[kWeathers] = {e.GreenRoad_Tex, e.DesertRoad_Tex, e.SnowRoad_Tex};
  const TexturePtr grounds[kWeathers] = {e.GreenGroundTex, e.DesertGroundTex, e.SnowGroundTex};
  e.EnvironmentRoad_Mat->mainTexture = roads[weather];
  e.EnvironmentGround_Mat->mainTexture = grounds[weather];
  Weather = kWeatherNames[weather];
  if (BikeStyle && BikeStyle->touchBike) BikeStyle->touchBike->ChooseTireParticles(Weather);
}

void FreeModeHandler::SetUpRider() {
  PlayerBikes_Class& bike = currentBike();
  const int rider = PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func();
  bike.SetRider_Func();
  // A rider number outside the list leaves the add-on texture as it is, while the figure below is
  // still chosen.
  if (bike.Adon_Mat && rider >= 0 && rider < static_cast<int>(RidersAdon.size()))
    bike.Adon_Mat->mainTexture = RidersAdon[static_cast<size_t>(rider)]->mainTexture;
  // Rider 0 is the male figure and every other number the female one.
  SceneObject& figure = rider != 0 ? *bike.FemaleRider : *bike.MaleRider;
  figure.setActive(true);
  (rider != 0 ? *bike.MaleRider : *bike.FemaleRider).setActive(false);
  BikeControl& control = *bike.BikeControllerScript_REF;
  // The controller must animate the figure now shown, so both its animator and its biker node are
  // taken from it.
  control.PlayerAnim = figure.getComponentInChildren<Animator>(true);
  control.bikeSetting.bikerMan = figure.node();
}

void FreeModeHandler::GameStart_Func() {
  if (UIManager::Instance && UIManager::Instance->MudSplash) {
    SceneObject& splash = *UIManager::Instance->MudSplash;
    splash.setActive(false);
    if (Animator* animation = splash.getComponent<Animator>()) animation->setEnabled(false);
  }
  // Child k of the parent is matched with entry k of Player_Bikes_OBJ, so the list needs an entry
  // for each child. Bikes that are switched off are passed over.
  for (int k = 0; k < PlayerBike_Parent->childCount(); ++k) {
    PlayerBikes_Class& bike = sceneDataAt(Player_Bikes_OBJ, k, "Player_Bikes_OBJ");
    if (!bike.Player_Bike || !bike.Player_Bike->activeSelf()) continue;
    bike.RigidbodyPlayer_REF->setKinematic(false);
    bike.RigidbodyPlayer_REF->setDrag(0.0f);
    // Input left over from an earlier ride is cleared, so the bike does not set off steering,
    // braking or under throttle.
    if (BikeControl::Instance) {
      BikeControl& current = *BikeControl::Instance;
      current.steerAmount = 0.0f;
      current.shift = false;
      current.accelFwd = 0.0f;
      current.brake = false;
    }
    bike.BikeControllerScript_REF->brake = false;
  }
  // With UINumber 2 the event is "FreeMode_Start_With_UI_2_".
  logEvent("FreeMode_Start_With_UI_" + std::to_string(Constants::UINumber) + "_");
}

void FreeModeHandler::ResetBike() {
  // Without respawn points the bike stays where it is, even off the map.
  if (RespawnPositions.empty()) return;
  const Node& spot = *RespawnPositions[static_cast<size_t>(
      random().range(0, static_cast<int>(RespawnPositions.size())))];
  // The touch-input bike has its own body and must be moved itself; the profile's bike is switched
  // off while that one is ridden.
  if (BikeStyle && BikeStyle->touchBikeRidden()) {
    BikeStyle->placeTouchBike(spot);
    return;
  }
  PlayerBikes_Class& bike = currentBike();
  // The bike is off while it is moved, and its speed is cleared so that it does not carry its fall
  // to the new spot.
  bike.Player_Bike->setActive(false);
  bike.RigidbodyPlayer_REF->setVelocity(Vec3::zero());
  bike.RigidbodyPlayer_REF->setAngularVelocity(Vec3::zero());
  bike.SetBikePos(spot.position(), spot.rotation());
  bike.Player_Bike->setActive(true);
}

void FreeModeHandler::ResetBikeAttributes() {
  releaseRidingControls();
}

bool FreeModeHandler::rideInProgress() const {
  return FreeModeManager && FreeModeManager->CanShowTime && !FreeModeManager->showadsbool;
}

bool FreeModeHandler::offTheMap(const Vec3& position) const {
  // The edges still count as on the map: with MapHalfSize 500, x = 500 is inside and x = 501 is
  // off.
  return position.y < MapFloor || std::fabs(position.x) > MapHalfSize ||
         std::fabs(position.z) > MapHalfSize;
}

void FreeModeHandler::fixedUpdate() {
  // A MapHalfSize of zero, the default, turns the check off; otherwise nearly every position would
  // count as outside.
  if (MapHalfSize <= 0.0f || Player_Bikes_OBJ.empty() || !FreeModeManager ||
      !FreeModeManager->isActiveAndEnabled()) {
    return;
  }
  const bool touchBike = BikeStyle && BikeStyle->touchBikeRidden();
  const Node* ridden =
      touchBike ? &BikeStyle->touchBikeNode() : currentBike().PlayerBike_Transform.get();
  if (ridden && offTheMap(ridden->position())) ResetBike();
}

}  // namespace dg
