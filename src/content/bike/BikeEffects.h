#pragma once
// The particle effects a player bike carries (BikeControl's `Mud`, `DefaultSmoke`, `BrownDirt`
// and the boost flames `shiftParticle1/2`), made silent: the controller switches them. Also the
// wheel dust template (`brakeParticlePrefab`) the controller instantiates on first contact.

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Scene;
class Node;
class ParticleEffect;

class BikeEffects {
 public:
  struct Result {
    Ref<ParticleEffect> mud, smoke, dirt, flameLeft, flameRight;
  };

  // rearContact: below the rear axle; exhaustTips: left and right muffler ends (bike frame).
  static Result build(Scene& scene, Node& bike, const Vec3& rearContact, const Vec3& leftTip,
                      const Vec3& rightTip);
  static Prefab wheelDust();
};

}  // namespace dg
