/*
 * Keeps the free-ride button locked until a waiting time measured from a stored moment has passed.
 * onEnable picks one of three paths from the profile: already open, countdown under way, or first
 * showing. The last two meet in checkDelay, which compares the clock with GameStartTime and either
 * unlocks or starts a countdown routine for the rest. That routine only drives the display and the
 * final unlock; the stored moment is what a later showing measures from.
 */
#include "freeride/FreeModeTimmer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Notifications.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

int64_t unixSeconds(FreeModeTimmer::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

std::string FreeModeTimmer::countdownText(float secondsLeft) {
  // Negative time shows as 00:00 and fractions are dropped: 1199.4 becomes 1199, shown as 19:59.
  // Whole hours are left out, so 3600 would also read 00:00.
  const int whole = static_cast<int>(std::max(secondsLeft, 0.0f));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (whole % 3600) / 60, whole % 60);
  return text;
}

bool FreeModeTimmer::locked() const {
  return TimerLock && TimerLock->activeSelf();
}

void FreeModeTimmer::onEnable() {
  // The finished mark is tested first, so a lock that has been recorded as over stays open
  // whatever the clock says.
  if (store().getInt(Constants::TimeEndKey) == 1) {
    unlock();
  } else if (store().getInt(Constants::CountDownFMKey) == 1 && readStartTime()) {
    showLocked();
    checkDelay();
  } else {
    startFirstCountdown();
  }
}

void FreeModeTimmer::startFirstCountdown() {
  GameStartTime = clock();
  store().setString(Constants::GameStartTimeKey, std::to_string(unixSeconds(GameStartTime)));
  TotalTime = static_cast<float>(waitfor);
  showLocked();
  // This mark tells later showings that a start time exists to be read back.
  store().setInt(Constants::CountDownFMKey, 1);
  checkDelay();
  LocalNotification unlocked;
  unlocked.title = std::string(kNotificationTitle);
  unlocked.text = std::string(kNotificationText);
  engine().services().notifications().schedule(unlocked, std::chrono::seconds(waitfor));
}

bool FreeModeTimmer::readStartTime() {
  const std::string stored = store().getString(Constants::GameStartTimeKey);
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
  // The whole text must be a number: "12x" parses as 12 but stops before the end, so it is
  // refused. Returning false makes onEnable begin a new countdown.
  if (error != std::errc() || end != stored.data() + stored.size() || stored.empty()) {
    log().error("Profile key \"" + std::string(Constants::GameStartTimeKey) + "\" holds \"" +
                stored + "\", not a moment in seconds: the free-ride lock starts again");
    return false;
  }
  GameStartTime = Clock::time_point(std::chrono::seconds(seconds));
  return true;
}

void FreeModeTimmer::checkDelay() {
  const double elapsed =
      std::max(0.0, std::chrono::duration<double>(clock() - GameStartTime).count());
  // With waitfor 1200 and a start 300 s ago, the countdown gets 900 s. At exactly 1200 it gets
  // zero, so its loop is skipped and it unlocks at once.
  if (elapsed > waitfor) {
    store().setInt(Constants::TimeEndKey, 1);
    unlock();
    return;
  }
  showLocked();
  // An earlier countdown is stopped first, or two routines would write to the same label.
  stopRoutine(countdown_);
  countdown_ = startRoutine(countdown(static_cast<float>(waitfor - elapsed)));
}

Routine FreeModeTimmer::countdown(float secondsLeft) {
  while (secondsLeft > 0.0f) {
    TotalTime = secondsLeft;
    const int whole = static_cast<int>(secondsLeft);
    minutes = (whole % 3600) / 60;
    Seconds = whole % 60;
    if (TimeText) TimeText->text = countdownText(secondsLeft);
    co_await waitSeconds(1.0f);
    secondsLeft -= 1.0f;
  }
  unlock();
}

void FreeModeTimmer::showLocked() {
  // The overlay, the button and the time label are each optional.
  if (TimerLock) TimerLock->setActive(true);
  if (FreeModeBtn) FreeModeBtn->interactable = false;
}

void FreeModeTimmer::unlock() {
  if (TimerLock) TimerLock->setActive(false);
  if (FreeModeBtn) FreeModeBtn->interactable = true;
  setEnabled(false);
}

}  // namespace dg
