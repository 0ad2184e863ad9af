/*
 * Passes clicks on this object's Button to the shared static event; without a Button nothing is
 * subscribed.
 */
#include "frontend/ButtonClickSound.h"

#include "platform/ui/Button.h"

namespace dg {

void ButtonClickSound::start() {
  if (Button* button = object().getComponent<Button>())
    button->onClick.add(this, &ButtonClickSound::playsound);
}

void ButtonClickSound::playsound() {
  if (!ButtonCLickSound_Event.empty()) ButtonCLickSound_Event.invoke();
}

}  // namespace dg
