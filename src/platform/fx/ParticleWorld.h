#pragma once
// Steps the enabled particle effects of a scene once a frame in scaled time.

#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/Random.h"
#include "platform/core/SceneSystem.h"

namespace dg {

class ParticleEffect;

class ParticleWorld : public SceneSystem {
 public:
  int order() const override { return 200; }
  void frameStep(float dt) override;

  ComponentList<ParticleEffect>& effects() { return effects_; }

 private:
  ComponentList<ParticleEffect> effects_;
  Random random_{12345};
};

}  // namespace dg
