/*
 * Subscribes to timed reward claims in onEnable() and unsubscribes in onDisable(), with listener_
 * carrying the subscription's handle between the two.
 */
#include "services/IntegrationTimedRewards.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/TimedRewards.h"

namespace dg {

void IntegrationTimedRewards::onEnable() {
  listener_ =
      engine().services().timedRewards().onClaim.add(this, &IntegrationTimedRewards::OnClaimPrize);
}

void IntegrationTimedRewards::onDisable() {
  engine().services().timedRewards().onClaim.remove(listener_);
}

void IntegrationTimedRewards::OnClaimPrize(int index) {
  // The event passes only an index, so the reward's details are looked up in the service.
  const RewardPrize& prize = engine().services().timedRewards().reward(index);
  log().info("Timed reward claimed: " + prize.unit + " " + std::to_string(prize.reward));
}

}  // namespace dg
