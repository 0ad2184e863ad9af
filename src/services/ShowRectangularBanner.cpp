/*
 * Ties the ad manager's banner to this object's enabled state, and does nothing while no manager
 * instance exists.
 */
#include "services/ShowRectangularBanner.h"

#include "services/AdsManagerWrapper.h"

namespace dg {

void ShowRectangularBanner::onEnable() {
  if (AdsManagerWrapper::Instance) {
    AdsManagerWrapper::Instance->ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  }
}

void ShowRectangularBanner::onDisable() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBanner();
}

}  // namespace dg
