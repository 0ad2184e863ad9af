#include "support/FreshRideState.h"

#include "levelrun/StartFinishScript.h"
#include "state/Constants.h"

namespace dg::testing {

namespace {

void resetRideState() {
  Constants::restoreStartValues();
  StartFinishScript::GameComplete_Event.clear();
}

}  // namespace

FreshRideState::FreshRideState() {
  resetRideState();
}

FreshRideState::~FreshRideState() {
  resetRideState();
}

}  // namespace dg::testing
