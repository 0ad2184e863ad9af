#pragma once
// The set pieces around the jumps built into the road. For each tabletop or double jump:
// a trigger across the road at the ramp's lip (for its jump or flip ramp set piece), the
// flight's start, top and landing points and the fixed stunt camera's pose, an "AIJump" volume
// over the jump
// and a slow-down volume over the approach and the jump (AiJumpSpeedSlowDown). Rollers are
// ridden through and get none of these.

namespace dg {

struct TrackContext;

class TrackJumps {
 public:
  static void build(TrackContext& track);

  static constexpr float kApproach = 40.0f;  // slow-down volume reaches this far before a jump
};

}  // namespace dg
