/*
 * Looks a state up by name in list order: the first match wins, and null means none.
 */
#include "platform/anim/AnimatorController.h"

namespace dg {

const AnimatorState* AnimatorController::findState(const std::string& name) const {
  for (const AnimatorState& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace dg
