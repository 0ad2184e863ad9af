/*
 * Resets the ride state and redirects the state folder on construction, then undoes both on
 * destruction.
 */
#include "support/FreshRideState.h"

#include <stdlib.h>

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
  // Copied before setenv replaces it. No value means the variable was unset, which differs from
  // set but empty.
  if (const char* before = std::getenv("XDG_STATE_HOME")) stateHomeBefore_ = before;
  setenv("XDG_STATE_HOME", (dir_.path() + "/state").c_str(), 1);
}

FreshRideState::~FreshRideState() {
  resetRideState();
  if (stateHomeBefore_) {
    setenv("XDG_STATE_HOME", stateHomeBefore_->c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
}

}  // namespace dg::testing
