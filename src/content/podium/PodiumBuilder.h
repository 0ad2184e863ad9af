#pragma once
// The podium set shown after a race (GameComplete_Script's `Podium`): three steps with the
// winner's in the middle, a stand for a rider figure on each step and a parking spot for a
// bike in front of each, an anchor for the fireworks above and behind, and the podium camera
// (an inactive object with a Camera, `Camera_OBJ`) looking at the steps. The set stands far
// from the tracks and starts inactive.

#include <array>

#include "content/podium/BuiltPodium.h"
#include "platform/math/Vec3.h"

namespace dg {

class Scene;
class Palette;

class PodiumBuilder {
 public:
  static constexpr Vec3 kOrigin{-4000.0f, 0.0f, 0.0f};
  static constexpr std::array<float, 3> kStepHeights{1.2f, 0.8f, 0.5f};

  static BuiltPodium build(Scene& scene, const Palette& palette);
};

}  // namespace dg
