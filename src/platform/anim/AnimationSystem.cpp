#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace dg {

void AnimationSystem::frameStep(float dt) {
  // Events may switch animators on or off; evaluate the ones present at the start.
  const std::vector<Animator*> current = animators_.items();
  for (Animator* a : current) {
    if (animators_.contains(*a)) a->evaluate(dt);
  }
}

}  // namespace dg
