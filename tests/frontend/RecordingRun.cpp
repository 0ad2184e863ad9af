/*
 * Counts set-up requests and notes the level current at each one.
 */
#include "frontend/RecordingRun.h"

#include "state/Constants.h"

namespace dg::testing {

void RecordingRun::SetupGame_Func() {
  ++setUps;
  setUpLevel = Constants::Current_Level;
}

}  // namespace dg::testing
