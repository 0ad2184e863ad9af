#pragma once
// Evaluates the enabled animators of a scene once a frame, after the behaviours' update, in
// scaled time.

#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/SceneSystem.h"

namespace dg {

class Animator;

class AnimationSystem : public SceneSystem {
 public:
  int order() const override { return 100; }
  void frameStep(float dt) override;

  ComponentList<Animator>& animators() { return animators_; }

 private:
  ComponentList<Animator> animators_;
};

}  // namespace dg
