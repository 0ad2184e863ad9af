#pragma once
// The process-wide state of a game ride put right around one test: the game constants at
// their start values and no listener left on the finish line's completion event, both before
// and after; a profile folder of its own under the temporary folder, empty at the start and
// removed at the end (also when an assertion ends the test early); and the state folder
// ($XDG_STATE_HOME, where the analytics log goes) inside it while the test runs.

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace dg::testing {

class FreshRideState {
 public:
  FreshRideState();
  ~FreshRideState();
  FreshRideState(const FreshRideState&) = delete;
  FreshRideState& operator=(const FreshRideState&) = delete;

  std::filesystem::path profileDir() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::optional<std::string> stateHomeBefore_;
};

}  // namespace dg::testing
