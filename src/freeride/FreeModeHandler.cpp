#include "freeride/FreeModeHandler.h"

#include "riding/RidingControls.h"

namespace dg {

void FreeModeHandler::awake() {
  Instance = this;
}

void FreeModeHandler::ResetBikeAttributes() {
  releaseRidingControls();
}

}  // namespace dg
