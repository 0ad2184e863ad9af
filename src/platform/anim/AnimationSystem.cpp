#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace dg {

void AnimationSystem::frameStep(float dt) {
  // Events may switch animators on or off; evaluate the ones present at the start.
  const std::vector<Animator*> current = animators_;
  for (Animator* a : current) {
    if (std::find(animators_.begin(), animators_.end(), a) != animators_.end()) a->evaluate(dt);
  }
}

void AnimationSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
    animators_.push_back(&animator);
  }
}

void AnimationSystem::remove(Animator& animator) { std::erase(animators_, &animator); }

}  // namespace dg
