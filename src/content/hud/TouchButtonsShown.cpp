/*
 * Matches the button holder's active flag to the touch state each frame, switching only on a
 * difference.
 */
#include "content/hud/TouchButtonsShown.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace dg {

void TouchButtonsShown::update() {
  if (!buttons) return;
  const bool shown = input().touchScreen();
  if (buttons->activeSelf() != shown) buttons->setActive(shown);
}

}  // namespace dg
