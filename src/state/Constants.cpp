/*
 * Resets the run-time fields and builds numbered scene names.
 */
#include "state/Constants.h"

namespace dg {

void Constants::restoreStartValues() {
// Expands the list that also declares the fields, so a new entry is reset too.
#define DG_RESTORE_FIELD(type, name, initial) name = initial;
  DG_CONSTANTS_RUN_STATE(DG_RESTORE_FIELD)
#undef DG_RESTORE_FIELD
}

// With UINumber 2, "Main Menu UI" gives "Main Menu UI2".
std::string Constants::sceneName(std::string_view baseName) {
  return std::string(baseName) + std::to_string(UINumber);
}

}  // namespace dg
