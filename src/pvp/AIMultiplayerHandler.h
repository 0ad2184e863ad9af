#pragma once
// The PVP race controller. Holds only what the shared behaviours reach through the run
// controller contract so far: the singleton, the bike records, the camera rig, the ray-cast
// probes, its level list and the release of the riding controls that the finish line asks for.

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

class MultiplayerLevelManager;

class AIMultiplayerHandler : public RunController {
 public:
  static inline RunControllerSlot<AIMultiplayerHandler> Instance;

  std::vector<PlayerBikes_Class> Player_Bikes_OBJ;
  Ref<MultiplayerLevelManager> LevelManager;
  Ref<camSwitcher> Camera_SwitcherScript;
  std::vector<Ref<SceneObject>> BikeRaycast;

  // Releases throttle, brake, gear shift and steering and switches the bike's particles off.
  void ResetBikeAttributes() override;

  // The run controller contract.
  std::vector<PlayerBikes_Class>& playerBikes() override { return Player_Bikes_OBJ; }
  const Ref<camSwitcher>& cameraRig() const override { return Camera_SwitcherScript; }
  std::optional<RideLevel> rideLevel() const override;
  const std::vector<Ref<SceneObject>>& rayCastProbes() const override { return BikeRaycast; }

  void awake() override;
};

}  // namespace dg
