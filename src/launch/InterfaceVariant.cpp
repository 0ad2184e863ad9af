/*
 * Settles which interface variant a run uses, by precedence.
 */
#include "launch/InterfaceVariant.h"

#include <string>

#include "platform/core/Log.h"

namespace dg {

int chooseInterfaceVariant(std::optional<int> forced, int fixed, Log& log) {
  // A forced number is returned as it stands, without the range check below.
  if (forced) return *forced;
  if (fixed >= 1 && fixed <= kInterfaceVariants) return fixed;
  log.error("The interface variant is " + std::to_string(fixed) + ", not one of 1 to " +
            std::to_string(kInterfaceVariants) + "; using variant 1");
  return 1;
}

}  // namespace dg
