#include "frontend/SoundManager.h"

namespace dg {

void SoundManager::awake() {
  instance = this;
}

}  // namespace dg
