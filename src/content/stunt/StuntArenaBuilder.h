#pragma once
// Builds the stunt arena and its ten layouts from checked data (StuntArenaLoader / GameData).

#include "content/stunt/BuiltStuntArena.h"

namespace dg {

class Scene;
class StuntArenaData;
class Palette;

class StuntArenaBuilder {
 public:
  static BuiltStuntArena build(Scene& scene, const StuntArenaData& data, const Palette& palette);

  static constexpr float kGateHalfWidth = 4.0f;
  static constexpr float kMarkerHeight = 6.0f;  // distance markers float this high over a gate
};

}  // namespace dg
