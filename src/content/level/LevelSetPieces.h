#pragma once
// Fits the set pieces a track or stunt layout was built with to the ride's run controller:
// a jump ramp (JumpControl flying a ParabolaPath, with a fixed stunt camera of its own), a flip
// ramp (FlipStunt, the chase camera moved to the ramp's camera pose) or a loop section
// (FollowSpline along the loop's path), each with its camera zoom. Flip ramps and loops are
// named in pairs ("Flip1"/"Flip2", "Spline1"/"Spline2") in riding order: the first of a pair
// plays the back flip, the second the barrel roll, and each hides its partner while it runs.

#include <vector>

#include "content/parts/SetPieceSite.h"

namespace dg {

class BuiltTrack;
class RunController;
class Scene;

class LevelSetPieces {
 public:
  // Needs the run controller's camera rig and player bikes in place.
  static void fit(Scene& scene, const std::vector<SetPieceSite>& sites, RunController& run);
  // The jump and flip ramps and the loops of a race track.
  static void fitTrack(Scene& scene, const BuiltTrack& track, RunController& run);
};

}  // namespace dg
