#pragma once
// The interface variant (Constants::UINumber) a window run uses: the one forced on the command
// line, else the one the remote values fixed for this installation. A fixed value that names
// no variant (none fixed, or a stored one out of range) is reported and the first variant
// used; the stored value is left as it is.

#include <optional>

namespace dg {

class Log;

inline constexpr int kInterfaceVariants = 2;

int chooseInterfaceVariant(std::optional<int> forced, int fixed, Log& log);

}  // namespace dg
