/*
 * Looks up the current rider's helmet number once and uses it as a child index under both the
 * female and the male holder, so both must list their helmets in the profile's order.
 */
#include "riding/RiderHelmet.h"

#include "platform/core/Node.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

void restHolder(Node& holder, int helmet) {
  // Only the chosen helmet is turned; its siblings keep their pose.
  holder.child(helmet).setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  holder.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  holder.setLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

void RiderHelmet::straighten(int bikeIndex) {
  RunController* run = RunController::ofScene();
  if (!run) return;
  PlayerBikes_Class& bike = run->bikeRecord(bikeIndex);
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  const int helmet = profile.GetCurrentHelmet_Func(profile.GetCurrentRider_Func());
  restHolder(*bike.FemaleRiderHelmet_Parent, helmet);
  restHolder(*bike.MaleRiderHelmet_Parent, helmet);
}

}  // namespace dg
