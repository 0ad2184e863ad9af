#include "launch/InterfaceVariant.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {

int chooseInterfaceVariant(std::optional<int> forced, const KeyValueStore& store, Log& log) {
  if (forced) return *forced;
  if (store.getInt(Constants::UIValueInitialized, 0) != 1) return 1;
  const int stored = store.getInt(Constants::UIRemoteKey, 1);
  if (stored >= 1 && stored <= kInterfaceVariants) return stored;
  log.error("Profile key \"" + std::string(Constants::UIRemoteKey) + "\" holds " +
            std::to_string(stored) + ", not an interface variant (1 to " +
            std::to_string(kInterfaceVariants) + "); using variant 1");
  return 1;
}

}  // namespace dg
