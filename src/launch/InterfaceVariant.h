#pragma once
// The interface variant (Constants::UINumber) a window run uses: the one forced on the
// command line, else the one fixed for this installation (stored under "UINumber" once
// "UIValueInitialized" is 1), else the first. A stored value that names no variant is
// reported and the first variant used; the stored value is left as it is.

#include <optional>

namespace dg {

class KeyValueStore;
class Log;

inline constexpr int kInterfaceVariants = 2;

int chooseInterfaceVariant(std::optional<int> forced, const KeyValueStore& store, Log& log);

}  // namespace dg
