#pragma once
// Oil drums beside the roads: a standing group of a few drums packed together, which the bike
// scatters (ObjectExploder) into as many loose drums, each a rigid body that tumbles, rolls
// and comes to rest. The loose drums start where the standing ones stood.
//
// A standing group is one object (tag "Drum") drawn as two meshes, with a trigger reaching
// kReach past the drums so the loose drums appear before the bike's chassis is among them.

#include <string>

#include "platform/core/Prefab.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class Node;
class Palette;
class Scene;
class SceneObject;

class OilDrums {
 public:
  static constexpr float kRadius = 0.29f;
  static constexpr float kHeight = 0.88f;
  static constexpr float kMass = 16.0f;  // an empty steel drum
  static constexpr float kReach = 0.8f;

  struct Paint {
    MaterialPtr body, rim;
  };

  // `count` drums standing on their object's origin (the caller places it on the ground).
  static SceneObject& standing(Scene& scene, Node& parent, const std::string& name, int count,
                               const Paint& paint);
  // The loose drums of a standing group of `count`.
  static Prefab scattered(int count, const Paint& paint);
  // Where drum `index` of `count` stands in its group's frame (its centre).
  static Vec3 spot(int index, int count);
};

}  // namespace dg
