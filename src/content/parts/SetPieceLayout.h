#pragma once
// What the set-piece builders of the tracks and the stunt arena share: the trigger at a lip,
// the parabola's top for the speed the bike takes the ramp at, and the stunt camera beside.
// Positions and rotations are in the parent's frame.

#include <string>

#include "content/parts/SetPieceSite.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;
class Scene;

namespace setpieces {

// The speed (m/s) the ramps are laid out for: the autopilot's and a good rider's pace over them
// (the game speed 60 that the "AIJump" zones slow the autopilot to).
inline constexpr float kDesignSpeed = 22.0f;

// Metres past the lip at which a body thrown at kDesignSpeed up a slope rising `height` over
// `length` comes down on ground level with the slope's foot.
float flightRun(float length, float height);
// The trigger across the riding line whose far face is at `lip`, facing `rotation`.
Ref<SceneObject> lipTrigger(Scene& scene, const std::string& name, Node& parent, const Vec3& lip,
                            const Quat& rotation, float width);
// The top point (half-way across) of the arch a body thrown off a lip along its slope
// (`launchSlope`, rise over run) describes to come down at `end`: y(x) = slope x - k x^2 from
// the start, with k fixed by the landing.
Vec3 flightTop(const Vec3& start, const Vec3& end, float launchSlope);
// A pose `side` metres to the left of `middle` (across `forward`) and `height` up, looking at it.
Ref<Node> cameraBeside(Scene& scene, Node& parent, const Vec3& middle, const Vec3& forward,
                       float side, float height);
// The flight set piece from `lip` (of a ramp rising at `launchSlope`) to `landing`.
SetPieceSite jumpSite(Scene& scene, Node& parent, const Vec3& lip, const Vec3& landing,
                      const Quat& rotation, float width, float launchSlope, SetPiece kind);

}  // namespace setpieces
}  // namespace dg
