#include "riding/MobileInput.h"

namespace dg {

void MobileInput::Racerightleft_Button() {
  horizontal = 0.0f;
  t = 0.0f;
}

void MobileInput::NitroButtonUp() {
  NitroBool = false;
}

void MobileInput::Racedown_Button() {
  vertical = 0.0f;
}

}  // namespace dg
