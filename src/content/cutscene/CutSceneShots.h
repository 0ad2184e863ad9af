#pragma once
// The shots of the level introductions, made from a track's own geometry so each film fits
// its track. A race track's film, over its manager's length:
//   1 the whole track from high up, circling, under the track's name
//   2 a low run along the road from past the start line, a little to the side, looking ahead
//   3 the big jump from its fixed stunt camera, where the track has one
//   4 a dolly along the start grid with the riders on it, from the back row to the front
//   5 a slow circle round the player's bike on the grid
//   6 a rise from behind the grid to the start camera's mark, where the start flight begins
// The stunt arena's film circles the arena from high up, then sweeps low across its middle.

#include <vector>

#include "content/cutscene/CutSceneDirector.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class BuiltTrack;
class Node;

struct CutSceneShots {
  static std::vector<CutSceneDirector::Shot> raceTrack(const BuiltTrack& track, float seconds);
  static std::vector<CutSceneDirector::Shot> stuntArena(const Vec3& centre, float size,
                                                        float seconds);
};

}  // namespace dg
