/*
 * Turns a distance along the track into a frame on the road: the spline supplies position, width
 * and banking, the jumps add height, and the axes are built from the raised centre line. Distances
 * wrap around the loop, so callers may pass values before the start or past the end.
 */
#include "content/geometry/RoadSurface.h"

#include <cmath>
#include <utility>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {
constexpr float kTopShare = 0.4f;  // share of a tabletop's length that is flat on top

// Height at x metres into a jump. A tabletop 10 m long and 1 m high climbs for 3 m, stays flat for
// 4 m and descends for 3 m, so x = 1.5 gives 0.5. A double's ramps meet in the middle, leaving no
// flat.
float profile(const RoadSurface::Jump& jump, float x) {
  const float climb = jump.climbLength();
  switch (jump.kind) {
    case RoadSurface::JumpKind::Rollers: {
      const float cycles = static_cast<float>(std::max(jump.bumps, 1));
      return jump.height * 0.5f * (1.0f - std::cos(2.0f * math::kPi * cycles * x / jump.length));
    }
    case RoadSurface::JumpKind::Tabletop:
    case RoadSurface::JumpKind::Double: {
      if (x < climb) return jump.height * x / climb;
      if (x > jump.length - climb) return jump.height * (jump.length - x) / climb;
      return jump.height;
    }
  }
  return 0.0f;
}
}  // namespace

float RoadSurface::Jump::climbLength() const {
  switch (kind) {
    case JumpKind::Tabletop:
      return length * (1.0f - kTopShare) * 0.5f;
    case JumpKind::Double:
      return length * 0.5f;
    // From a trough to the first crest is half a bump: 12 m with 3 bumps gives 2 m.
    case JumpKind::Rollers:
      return length / (2.0f * static_cast<float>(std::max(bumps, 1)));
  }
  return length;
}

Quat RoadSurface::Frame::uprightRotation() const {
  return Quat::lookRotation(Vec3(forward.x, 0.0f, forward.z), Vec3::up());
}

RoadSurface::RoadSurface(TrackSpline spline, std::vector<Jump> jumps)
    : spline_(std::move(spline)), jumps_(std::move(jumps)) {}

// The first jump in the list that covers the distance decides; overlapping jumps don't add up.
float RoadSurface::jumpHeight(float distance) const {
  const float s = math::repeat(distance, length());
  for (const Jump& j : jumps_) {
    if (s >= j.at && s <= j.end()) return profile(j, s - j.at);
  }
  return 0.0f;
}

Vec3 RoadSurface::centreAt(float distance) const {
  return spline_.at(distance).position + Vec3::up() * jumpHeight(distance);
}

RoadSurface::Frame RoadSurface::frameAt(float distance) const {
  constexpr float kHalfBase = 0.5f;  // metres either side for the direction
  const TrackSpline::Sample sample = spline_.at(distance);
  Frame f;
  f.distance = math::repeat(distance, length());
  f.position = sample.position + Vec3::up() * jumpHeight(distance);
  f.width = sample.width;
  f.banking = sample.banking;
  // Measured across 1 m of the raised line, so the pitch includes ramps and blends the two slopes
  // at a ramp's corner.
  f.forward = (centreAt(distance + kHalfBase) - centreAt(distance - kHalfBase)).normalized();
  const Vec3 level = cross(Vec3::up(), f.forward).normalized();
  const Vec3 normal = cross(f.forward, level);
  const float b = sample.banking * math::kDegToRad;
  // Turns both axes about forward by the same angle, keeping them perpendicular. Positive banking
  // tips right downwards: at 10 degrees on level road, the edge 6 m out drops about 1.04 m.
  f.right = level * std::cos(b) - normal * std::sin(b);
  f.up = normal * std::cos(b) + level * std::sin(b);
  return f;
}

}  // namespace dg
