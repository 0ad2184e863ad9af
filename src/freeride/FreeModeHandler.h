#pragma once
// The free-ride run controller. When the scene opens it asks for an interstitial after 1 s
// and sets the ride up after 0.5 s: the stored bike at the start point with the free ride's
// power and speed limit, the profile's rider, the cameras (the riding rig on the bike, the
// mini-map over the map, the rear camera on the bike), one of the three weathers on the map's
// ground and roads, the free-mode root (which plays the introduction) and the pickups. A bike
// that leaves the map or falls below it is put down again at a random respawn point.
//
// A free ride has no level record and no finish; what it offers the autopilot as its finish
// target is the point it should ride to next (PickupRoute: the next pickup).

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "state/Environment_Class.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

class FreeRideBikeStyle;
class FreemodeManager;
class MiniMap_Script;

class FreeModeHandler : public RunController {
 public:
  static inline RunControllerSlot<FreeModeHandler> Instance;
  static constexpr float kBikePower = 110.0f;
  static constexpr float kForwardSpeedLimit = 150.0f;
  static constexpr float kInterstitialDelay = 1.0f;
  static constexpr float kSetUpDelay = 0.5f;
  static constexpr float kMiniMapSize = 120.0f;

  Ref<Node> PlayerBike_Parent;
  std::vector<PlayerBikes_Class> Player_Bikes_OBJ;
  int Player_Bike_Index = 0;
  Ref<SceneObject> Free_Mode;
  Ref<Node> FreeMode_StartPos;
  Ref<camSwitcher> Camera_SwitcherScript;
  Ref<MiniMap_Script> miniMap_ScriptRef;
  Ref<Node> BackCamera;
  Ref<Node> minimap_Target;
  Ref<SceneObject> MainMenuCam;
  Ref<FreemodeManager> FreeModeManager;
  std::vector<Ref<Node>> RespawnPositions;

  // The map: its weather materials and textures, its extent and the height below which a
  // bike has fallen off it; the rider's add-on texture per rider; the bikes' ground probes.
  Environment_Class Environment;
  std::vector<MaterialPtr> RidersAdon;
  std::vector<Ref<SceneObject>> BikeRaycast;
  float MapHalfSize = 0.0f;
  float MapFloor = -50.0f;
  // Moved to the pickup to ride to next (PickupRoute).
  Ref<Node> NextPickupTarget;
  // The second bike style; while its bike is ridden, respawns put that one down.
  Ref<FreeRideBikeStyle> BikeStyle;
  // The weather drawn for the map at set-up ("Green", "Desert" or "Snow"); the scene's look
  // (the bikes' dust, the mini-map) follows it.
  std::string Weather = "Green";

  void ShowInterstitialAd();
  void SetUpBike();
  void SetUpRider();
  void ResetBike();
  void GameStart_Func();
  void ResetBikeAttributes() override;

  PlayerBikes_Class& currentBike();

  // The run controller contract.
  std::vector<PlayerBikes_Class>& playerBikes() override { return Player_Bikes_OBJ; }
  const Ref<camSwitcher>& cameraRig() const override { return Camera_SwitcherScript; }
  std::optional<RideLevel> rideLevel() const override { return std::nullopt; }
  const std::vector<Ref<SceneObject>>& rayCastProbes() const override { return BikeRaycast; }
  Ref<SceneObject> menuCamera() const override { return MainMenuCam; }
  Ref<Node> finishTarget() const override { return NextPickupTarget; }
  bool rideInProgress() const override;
  bool rideUnderWay() const override { return rideInProgress(); }

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  Routine setUpAfterDelay();
  void applyWeather();
  void hangRearCamera(PlayerBikes_Class& bike);
  bool offTheMap(const Vec3& position) const;
};

}  // namespace dg
