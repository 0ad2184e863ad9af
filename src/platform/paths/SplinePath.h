#pragma once
// A smooth path through a list of points, with followers placed along it by travel fraction.
//
// The model:
// - The curve is a centripetal Catmull-Rom spline through every control point (given in the
//   node's own frame, so the path moves, turns and scales with its node). Centripetal knots
//   (spaced by the square root of the distance between points) keep the curve from looping
//   or overshooting where points bunch up, as they do in the tight top of a loop. An open
//   path is continued past each end by mirroring its neighbour, so it starts and ends along
//   its first and last legs; a closed path runs from the last point back to the first.
// - Travel fraction s (0 at the first point, 1 back at the end) is measured along the arc:
//   the curve is sampled kSamplesPerSpan times a span into a table of running lengths, and s
//   finds its place by binary search, then between two samples by the straight chord. Equal
//   steps of s are therefore equal steps of distance (to within the chord's error, well under
//   a percent at this sampling), so a follower driven at an even rate travels a loop at an
//   even speed.
// - A follower places its target at its fraction when setFollowerFraction() is called; it
//   sets the position only, leaving the target's rotation to the caller.

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;

struct SplineFollower {
  Ref<Node> target;
  float fraction = 0.0f;
};

class SplinePath : public Component {
 public:
  static constexpr int kSamplesPerSpan = 64;

  std::vector<SplineFollower> followers;

  // Sets the control points (at least two; fewer leave an empty path) and rebuilds the table.
  void setPoints(std::vector<Vec3> localPoints, bool closed = false);
  const std::vector<Vec3>& points() const { return points_; }
  bool closed() const { return closed_; }
  bool empty() const { return lengths_.empty(); }

  // Length of the curve in the node's own frame.
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // World point and unit direction of travel at fraction s (clamped to 0..1).
  Vec3 pointAt(float s) const;
  Vec3 directionAt(float s) const;

  // Sets follower i's fraction (clamped to 0..1) and places its target there.
  void setFollowerFraction(std::size_t i, float s);

 private:
  int spanCount() const;
  // The curve in the node's frame at spline parameter t (span index + fraction in the span).
  Vec3 evaluate(float t) const;
  // Spline parameter at arc fraction s.
  float parameterAt(float s) const;
  const Vec3& controlPoint(int i) const;
  Vec3 phantomPoint(int i) const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  std::vector<float> lengths_;  // running length at each sample, first 0
};

}  // namespace dg
