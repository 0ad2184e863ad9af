/*
 * Ties ads to its object being switched on and off: both methods go through the single
 * AdsManagerWrapper instance and leave the ads alone while there is none.
 */
#include "services/AdShower.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "services/AdsManagerWrapper.h"

namespace dg {

void AdShower::onEnable() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (!ads) return;
  if (rectangle_Banner) ads->ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  const bool interrupts =
      PlaceholderName_String == "AppExit" || PlaceholderName_String == "OnPause";
  if (Instertital && interrupts) ads->ShowInterstitial();
}

void AdShower::onDisable() {
  // The ambient light is the colour's brightness here: white at the given intensity.
  const float i = kAmbientIntensityAfter;
  // Set ahead of the wrapper check, so the light changes even when no ads are set up.
  scene().system<RenderSettings>().ambientLight = {i, i, i, 1.0f};
  if (AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->InitSucceded) {
    AdsManagerWrapper::Instance->HideBanner();
  }
}

}  // namespace dg
