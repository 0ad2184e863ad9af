/*
 * Hides skipButton, if one is set, when "FlightEnded" arrives.
 */
#include "content/menu/MenuCameraFlight.h"

namespace dg {

void MenuCameraFlight::awake() {
  onMessage("FlightEnded", [this] {
    if (skipButton) skipButton->setActive(false);
  });
}

}  // namespace dg
