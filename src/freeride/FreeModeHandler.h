#pragma once
// The free-ride run controller. Holds only what the shared behaviours reach through the run
// controller contract so far: the singleton, the bike records, the camera rig and the release
// of the riding controls. A free ride has no level record, no ray-cast probes and no finish.

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

class FreeModeHandler : public RunController {
 public:
  static inline RunControllerSlot<FreeModeHandler> Instance;

  std::vector<PlayerBikes_Class> Player_Bikes_OBJ;
  Ref<camSwitcher> Camera_SwitcherScript;

  // Releases throttle, hand brake and gear shift, switches the bike's sprays off and zeroes
  // the steering.
  void ResetBikeAttributes() override;

  // The run controller contract.
  std::vector<PlayerBikes_Class>& playerBikes() override { return Player_Bikes_OBJ; }
  const Ref<camSwitcher>& cameraRig() const override { return Camera_SwitcherScript; }
  std::optional<RideLevel> rideLevel() const override { return std::nullopt; }

  void awake() override;
};

}  // namespace dg
