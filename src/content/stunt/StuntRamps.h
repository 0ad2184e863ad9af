#pragma once
// The solid shape of a stunt ramp in its own frame: footprint centred on the origin, riding
// direction +Z, standing on the ground plane.
//
// A gap jump's `gap` is the distance from the takeoff's lip to the landing's knuckle (the top of
// the landing hump, kKnuckleShare of the lip's height); the landing's face rises toward the
// knuckle at kFaceSlope out of the pit floor between them, and its back falls to the ground
// over the ramp's `length`.

#include <memory>

#include "content/data/StuntArenaData.h"
#include "platform/render/Mesh.h"

namespace dg {

class StuntRamps {
 public:
  static std::shared_ptr<const Mesh> mesh(const StuntArenaData::Ramp& ramp);

  // A flight off the ramp in its own frame: from the lip to where it comes down, on the far
  // slope of a tabletop or a gap's landing, on open ground past a kicker.
  struct Flight {
    Vec3 lip, landing;
    float launchSlope = 0.0f;  // rise over run of the ramp at its lip
  };
  static Flight flight(const StuntArenaData::Ramp& ramp);

  static constexpr float kKnuckleShare = 0.5f;
  static constexpr float kFaceSlope = 0.52f;    // radians (30 degrees): a bike climbs it from rest
  static constexpr float kMaxFaceShare = 0.5f;  // of the gap: the pit floor keeps the rest
};

}  // namespace dg
