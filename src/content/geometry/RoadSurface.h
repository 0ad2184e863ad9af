#pragma once
// The riding surface of a track: the centre line with its width and banking, plus the
// height profile of the jumps built into the road. Everything placed on a track (route points,
// start slots, gates, hurdles, zones, terrain) asks this surface for the frame at a distance
// from the start line, so it all sits on the road the bikes ride.

#include <vector>

#include "content/geometry/TrackSpline.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class RoadSurface {
 public:
  enum class JumpKind {
    Tabletop,  // ramp up, flat top, ramp down
    Double,    // ramp up straight into the landing
    Rollers,   // a row of smooth bumps
  };
  struct Jump {
    float at = 0.0f;      // metres from the start line where the jump begins
    float length = 0.0f;  // metres along the road
    float height = 0.0f;  // metres above the road
    JumpKind kind = JumpKind::Tabletop;
    int bumps = 3;  // rollers only

    float end() const { return at + length; }
    // Length of the ramp that climbs to the top; its slope is height / climbLength().
    float climbLength() const;
  };
  struct Frame {
    float distance = 0.0f;
    Vec3 position;  // centre of the road surface
    Vec3 forward;   // riding direction along the surface (pitched on slopes)
    Vec3 right;     // across the surface (tilted by banking)
    Vec3 up;        // surface normal
    float width = 0.0f;
    float banking = 0.0f;

    // A point on the banked surface, lateral metres right of the centre (negative: left).
    Vec3 point(float lateral) const { return position + right * lateral; }
    // Facing along the road, lying on it.
    Quat surfaceRotation() const { return Quat::lookRotation(forward, up); }
    // Facing along the road, standing upright.
    Quat uprightRotation() const;
  };

  RoadSurface(TrackSpline spline, std::vector<Jump> jumps);

  float length() const { return spline_.length(); }
  const TrackSpline& spline() const { return spline_; }
  const std::vector<Jump>& jumps() const { return jumps_; }
  Frame frameAt(float distance) const;
  // Height the jumps add at a distance (0 away from jumps).
  float jumpHeight(float distance) const;

 private:
  Vec3 centreAt(float distance) const;

  TrackSpline spline_;
  std::vector<Jump> jumps_;
};

}  // namespace dg
