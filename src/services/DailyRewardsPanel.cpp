/*
 * Shows where the player stands in the daily rewards and hands a claimed prize to the profile.
 * Both claim methods ask the package to claim, and the package's event brings the day to
 * OnClaimPrize, which opens the reward panel and applies the grant; Refresh then repaints from the
 * package's state. start must register that listener before a claim, or the prize would not be
 * granted.
 */
#include "services/DailyRewardsPanel.h"

#include "platform/core/Engine.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsInitialization.h"
#include "services/DailyRewardGrant.h"
#include "services/DailyRewardsScreen.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

DailyRewards& package() {
  return Engine::current().services().dailyRewards();
}

}  // namespace

void DailyRewardsPanel::start() {
  listener_ = package().onClaimPrize.add(this, &DailyRewardsPanel::OnClaimPrize);
  onMessage("Close", &DailyRewardsPanel::Close);
  Refresh();
}

// The package belongs to the engine, not to this panel, so the listener must be removed before the
// panel goes.
void DailyRewardsPanel::onDestroy() {
  package().onClaimPrize.remove(listener_);
}

void DailyRewardsPanel::Refresh() {
  const int ready = package().availableReward();
  paintTiles(ready);
  if (ClaimButton) ClaimButton->interactable = ready >= 0;
  if (ready < 0) {
    if (Message) Message->text = "Come back tomorrow for your next reward";
    return;
  }
  if (Screen) Screen->setActive(true);
  if (Message) Message->text = "You can claim your reward!";
  ClaimReady_Event.invoke();
}

void DailyRewardsPanel::paintTiles(int ready) {
  const int last = package().lastReward();
  for (size_t day = 0; day < DayTiles.size(); ++day) {
    const int d = static_cast<int>(day);
    // With day 3 ready, days 0 to 2 count as claimed. With none ready (a negative value) and a
    // last reward of 2, days 0 to 2 count as claimed too, and no tile is marked as ready.
    const bool claimed = ready >= 0 ? d < ready : d <= last;
    if (DayTiles[day]) DayTiles[day]->color = DailyRewardsScreen::tileColor(d == ready, claimed);
  }
}

void DailyRewardsPanel::Claim() {
  package().claimPrize();
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent("DailyReward_Claim_With_UI_" +
                                                std::to_string(Constants::UINumber));
  }
  Refresh();
}

void DailyRewardsPanel::OnClaimPrize(int day) {
  const RewardPrize& prize = package().rewards().at(static_cast<size_t>(day));
  if (RewardPanel) RewardPanel->setActive(true);
  if (RewardImage) RewardImage->color = DailyRewardsScreen::prizeColor(prize.sprite);
  if (!PlayerPrefsManager_Script::_Instance) return;
  const std::string message =
      DailyRewardGrant::apply(prize, day, *PlayerPrefsManager_Script::_Instance);
  if (RewardMessage) RewardMessage->text = message;
}

void DailyRewardsPanel::ClaimFirstDay() {
  package().claimPrize();
  Refresh();
  store().setInt(Constants::FirstDayOfTheGameKey, 1);
  // OnClaimPrize opens the reward panel, and the first-day claim hides it again.
  if (RewardPanel) RewardPanel->setActive(false);
  invoke("Close", kFirstDayCloseDelay);
}

void DailyRewardsPanel::Close() {
  if (RewardPanel) RewardPanel->setActive(false);
  if (Screen) Screen->setActive(false);
}

}  // namespace dg
