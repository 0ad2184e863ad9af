#pragma once
// The stunt arena as the data describes it (data/tracks/stunt_arena.json): a walled, flat
// ground and its layouts, one per stunt level. A layout is a start pose, checkpoints in riding
// order, a finish and the ramps to ride over. Positions are on the ground plane (x, z) in
// metres from the arena's centre; yaw in degrees, 0 facing +Z.

#include <string>
#include <vector>

#include "content/data/SetPiece.h"
#include "platform/math/Vec2.h"

namespace dg {

class StuntArenaData {
 public:
  struct Pose {
    Vec2 position;  // x, z
    float yaw = 0.0f;
  };
  enum class RampKind {
    Kicker,    // a wedge that throws the bike up
    Tabletop,  // up, flat top, down
    Gap,       // a kicker, open ground, then a landing ramp of the same length
    Loop,      // a road that rises round a full loop and comes down `width` to the right
  };
  // A loop's pose is the foot of its entry, on the riding line; the bike leaves it beside.
  struct Ramp {
    Pose pose;  // centre of the ramp's footprint, facing the riding direction
    RampKind kind = RampKind::Kicker;
    float length = 8.0f;
    float width = 5.0f;
    float height = 2.0f;
    float gap = 0.0f;     // gap jumps only
    float radius = 0.0f;  // loops only
    SetPiece setPiece = SetPiece::None;
  };
  struct Layout {
    std::string name;
    Pose start;
    std::vector<Pose> checkpoints;
    Pose finish;
    std::vector<Ramp> ramps;
  };

  static constexpr int kLayouts = 10;
  // BikePosManager lets a ride complete once all but the last four route points are passed, so
  // a course needs more than four checkpoints before the finish means anything.
  static constexpr int kMinCheckpoints = 5;

  Vec2 size{300.0f, 300.0f};
  float wallHeight = 3.0f;
  std::vector<Layout> layouts;
};

}  // namespace dg
