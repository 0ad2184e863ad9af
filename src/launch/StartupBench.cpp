/*
 * Writes the start-up times as one JSON line and readies a profile for measuring a returning
 * player's start.
 */
#include "launch/StartupBench.h"

#include <nlohmann/json.hpp>

#include "launch/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"
#include "state/Constants.h"

namespace dg {

std::string startupJson(const StartupReport& r) {
  // nlohmann::json sorts object keys by name, so the printed order is alphabetical, not the order
  // of the stages.
  const nlohmann::json line = {{"uiVariant", r.uiVariant},
                               {"mainSeconds", r.mainSeconds},
                               {"windowSeconds", r.windowSeconds},
                               {"bootSeconds", r.bootSeconds},
                               {"splashFrameSeconds", r.splashFrameSeconds},
                               {"menuBuiltSeconds", r.menuBuiltSeconds},
                               {"firstMenuFrameSeconds", r.firstMenuFrameSeconds}};
  return line.dump();
}

bool prepareReturningPlayer(const LaunchOptions& options) {
  Log log;
  const std::unique_ptr<KeyValueStore> store = openProfileStore(options.profileDir, log);
  // Any stored value but 1, or none, counts as unanswered.
  if (store->getInt(Constants::UserConsentKey, 0) == 1) return false;
  store->setInt(Constants::UserConsentKey, 1);
  store->setInt(Constants::IsInitializeKey, 1);
  std::string error;
  // True is returned only once both values are committed; a failed commit gives false, like a
  // profile that needed nothing.
  if (!store->commit(error)) {
    log.error("The profile could not be prepared for the start-up measurement: " + error);
    return false;
  }
  return true;
}

}  // namespace dg
