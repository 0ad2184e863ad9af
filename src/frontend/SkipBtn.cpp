/*
 * Blocks the skip button whenever it is shown or hidden, and opens it only at the end of a
 * countdown routine.
 */
#include "frontend/SkipBtn.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dg {

void SkipBtn::onEnable() {
  if (Skipbtn) Skipbtn->interactable = false;
  startRoutine(CountDown());
}

void SkipBtn::onDisable() {
  if (Skipbtn) Skipbtn->interactable = false;
}

void SkipBtn::setLabel(const std::string& text) {
  if (SkipButtonText) SkipButtonText->text = text;
}

Routine SkipBtn::CountDown() {
  // Five labels of one second each plus the last half second make 5.5 s before a press counts.
  for (int left = kCountFrom; left >= 1; --left) {
    setLabel("SKIP 0" + std::to_string(left));
    co_await waitSeconds(1.0f);
  }
  setLabel("SKIP");
  co_await waitSeconds(kLastWait);
  if (Skipbtn) Skipbtn->interactable = true;
}

}  // namespace dg
