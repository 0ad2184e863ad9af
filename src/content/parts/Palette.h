#pragma once
// The shared materials of the scenery: one set per content build, used by every track, the
// stunt arena and the podium, so a scene holds one material per look rather than thousands.

#include "platform/render/Material.h"

namespace dg {

class Palette {
 public:
  MaterialPtr bark, leaves, wood, pole, flagRed, flagYellow, flagBlue, chequer, mud, marker,
      hurdleStripes, concrete, rampDirt, podiumGold, podiumSilver, podiumBronze, wall, stone, crowd,
      drumRed, drumBlue, drumRim;

  static Palette create();
};

}  // namespace dg
