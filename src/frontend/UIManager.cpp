#include "frontend/UIManager.h"

namespace dg {

void UIManager::awake() {
  Instance = this;
}

}  // namespace dg
