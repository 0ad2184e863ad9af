/*
 * Ties a low-memory listener to its object's lifetime: start() subscribes, onDestroy()
 * unsubscribes, and each notice in between shrinks the resolution.
 */
#include "services/LowMemory.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace dg {

void LowMemory::start() {
  scenes().dontDestroyOnLoad(object());
  log().setEnabled(false);
  if (CrashReporter) CrashReporter->setActive(true);
  listener_ = application().lowMemory.add(this, &LowMemory::lowMemory);
}

void LowMemory::onDestroy() {
  application().lowMemory.remove(listener_);
}

void LowMemory::lowMemory() {
  Application& app = application();
  // Rounds down to whole pixels: 1920 x 1080 becomes 1632 x 918.
  app.setResolution(static_cast<int>(std::floor(kResolutionShare * app.screenWidth())),
                    static_cast<int>(std::floor(kResolutionShare * app.screenHeight())), false);
}

}  // namespace dg
