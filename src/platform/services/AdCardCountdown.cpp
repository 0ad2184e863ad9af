/*
 * Counts an ad card down by unscaled time and puts the result into its labels and close button
 * each update. Both close and onDestroy end in report, which restores the time scale and tells the
 * callback whether the countdown had run out.
 */
#include "platform/services/AdCardCountdown.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dg {

void AdCardCountdown::update() {
  remaining = std::fmax(0.0f, remaining - time().unscaledDeltaTime());
  refresh();
  if (pressCloseWhenReady && remaining <= 0.0f && closeButton) closeButton->click();
}

void AdCardCountdown::refresh() {
  // Rounded up, so 4.2 shows as 5 and 0 is not shown before the time is really up.
  const int seconds = static_cast<int>(std::ceil(remaining));
  const bool done = remaining <= 0.0f;
  if (format == AdFormat::Rewarded) {
    if (countdownLabel) {
      countdownLabel->text =
          done ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s";
    }
    if (closeLabel) closeLabel->text = done ? "COLLECT" : "NO THANKS";
    return;
  }
  if (countdownLabel) {
    countdownLabel->text = done ? "" : "You can close this in " + std::to_string(seconds) + " s";
  }
  if (closeButton) closeButton->interactable = done;
}

void AdCardCountdown::close() {
  report();
  object().destroy();
}

void AdCardCountdown::onDestroy() {
  report();
}

void AdCardCountdown::report() {
  // close destroys the object, so onDestroy reports a second time.
  if (reported_) return;
  reported_ = true;
  // A scale that is no longer 0 was set by someone else meanwhile and is left alone.
  if (time().timeScale() == 0.0f) time().setTimeScale(timeScaleBefore);
  if (closed) closed(remaining <= 0.0f);
}

}  // namespace dg
