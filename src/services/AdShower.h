#pragma once
// Shows the rectangle banner and, for the "AppExit" and "OnPause" placeholders, an
// interstitial when its object is enabled ("OnSuccess" shows no interstitial); on disabling it
// brightens the scene's ambient light and hides the rectangle banner.

#include <string>

#include "platform/core/Behaviour.h"

namespace dg {

class AdShower : public Behaviour {
 public:
  static constexpr float kAmbientIntensityAfter = 1.45f;

  bool rectangle_Banner = false;
  bool Instertital = false;
  std::string PlaceholderName_String;  // "AppExit", "OnPause" or "OnSuccess"

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
