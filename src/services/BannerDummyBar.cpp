/*
 * Marks its own object to survive scene loads on start.
 */
#include "services/BannerDummyBar.h"

#include "platform/core/SceneManager.h"

namespace dg {

void BannerDummyBar::start() {
  scenes().dontDestroyOnLoad(object());
}

}  // namespace dg
