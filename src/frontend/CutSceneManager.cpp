#include "frontend/CutSceneManager.h"

namespace dg {

void CutSceneManager::awake() {
  Instance = this;
}

}  // namespace dg
