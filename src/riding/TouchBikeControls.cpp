#include "riding/TouchBikeControls.h"

#include "platform/core/SceneObject.h"
#include "riding/BikeKeyboardInput.h"
#include "riding/MobileInput.h"

namespace dg {

void useTouchBikeButtons(SceneObject& bike, bool buttons) {
  // The keys let go first: their release clears the record the buttons then write.
  if (auto* keys = bike.getComponent<BikeKeyboardInput>()) keys->setEnabled(!buttons);
  if (auto* touch = bike.getComponent<MobileInput>()) touch->setEnabled(buttons);
}

}  // namespace dg
