/*
 * Copies the size of the mode's anchor onto the scroll content; if either is absent, the size
 * stays unchanged.
 */
#include "frontend/LevelsPanelHandler.h"

#include "platform/ui/RectTransform.h"
#include "state/Constants.h"

namespace dg {

void LevelsPanelHandler::onEnable() {
  if (!Content) return;
  const Ref<RectTransform>& anchor =
      Constants::Current_Mode == ModeNumber::Stunt ? Level10Anchor : Level15Anchor;
  if (anchor) Content->sizeDelta = anchor->sizeDelta;
}

}  // namespace dg
