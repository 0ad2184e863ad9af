#pragma once
// The ad manager. Holds only what the menus call so far: the instance and the operations the
// screens ask for. No ad network is behind it yet, so nothing is shown and no rewarded video
// is ever available (the screens then show their notice that none is).

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AdsManagerWrapper : public Behaviour {
 public:
  static inline Ref<AdsManagerWrapper> Instance;

  void ShowInterstitial() {}
  void ShowCpinterstitial() {}
  bool IsRewardedVideoAvailable() const { return false; }
  // Runs the reward once the player has watched the video to its end.
  void ShowRewardedVideo(std::function<void()> reward) {}
  void ShowSmartBanner() {}
  void ShowOpenAdIfAvailable() {}

  void awake() override { Instance = this; }
};

}  // namespace dg
