/*
 * Starts the game without a window, reads the profile once and writes it as a single JSON line;
 * either failure gives status 1.
 */
#include "launch/HeadlessSummary.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "launch/HeadlessGame.h"
#include "launch/ProfileSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

int runHeadlessSummary(const LaunchOptions& options, std::ostream& out) {
  const std::unique_ptr<Engine> engine = startHeadlessGame(options);
  if (!engine) return 1;
  const PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  // Checked only after the start; without a profile nothing goes to `out`.
  if (!profile) {
    engine->log().error("The profile store did not start");
    return 1;
  }
  out << ProfileSnapshot::of(*profile).json().dump() << '\n';
  return 0;
}

}  // namespace dg
