#pragma once
// A run controller for menu tests: it records the set-ups and backdrop changes the menus ask
// for and reports a final place of the test's choosing.

#include <optional>
#include <vector>

#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg::testing {

class RecordingRun : public RunController {
 public:
  static inline RunControllerSlot<RecordingRun> Instance;

  std::optional<int> place;
  int setUps = 0;
  bool backdrop = true;
  int setUpLevel = 0;

  std::vector<PlayerBikes_Class>& playerBikes() override { return bikes_; }
  const Ref<camSwitcher>& cameraRig() const override { return rig_; }
  std::optional<RideLevel> rideLevel() const override { return std::nullopt; }
  void ResetBikeAttributes() override {}
  std::optional<int> playerFinalPlace() const override { return place; }
  void SetupGame_Func() override;
  void setMenuBackdrop(bool on) override { backdrop = on; }
  void awake() override { Instance = this; }

 private:
  std::vector<PlayerBikes_Class> bikes_;
  Ref<camSwitcher> rig_;
};

}  // namespace dg::testing
