/*
 * Raises a static flag, which therefore outlives the object that set it.
 */
#include "services/PluginsInitialization.h"

namespace dg {

void PluginsInitialization::start() {
  isPluginInitialized = true;
}

}  // namespace dg
