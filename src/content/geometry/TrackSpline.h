#pragma once
// The smooth closed centre line of a track through its control points: a centripetal
// Catmull-Rom curve (it never loops or overshoots between close points), measured by arc
// length so every placement on a track is "so many metres from the start line". Width and
// banking ease from one control point to the next without overshooting.

#include <vector>

#include "platform/math/Vec3.h"

namespace dg {

class TrackSpline {
 public:
  struct Knot {
    Vec3 position;
    float width = 12.0f;
    float banking = 0.0f;  // degrees; positive lowers the right-hand edge
  };
  struct Sample {
    Vec3 position;
    float width = 0.0f;
    float banking = 0.0f;
  };

  // At least three knots, consecutive ones apart.
  explicit TrackSpline(std::vector<Knot> knots);

  float length() const { return length_; }
  // Any distance, wrapped around the closed loop.
  Sample at(float distance) const;
  // Distance along the loop of the point nearest to p seen from above (within the dense table).
  float nearestDistance(const Vec3& p) const;
  // Distance from the start of each knot.
  float knotDistance(size_t knot) const { return knotDistances_.at(knot); }

 private:
  static constexpr int kStepsPerSegment = 48;

  Vec3 curvePoint(size_t segment, float t) const;
  float wrap(float distance) const;

  std::vector<Knot> knots_;
  std::vector<Vec3> dense_;           // kStepsPerSegment points per segment
  std::vector<float> denseDistance_;  // arc length at each dense point
  std::vector<float> knotDistances_;
  float length_ = 0.0f;
};

}  // namespace dg
