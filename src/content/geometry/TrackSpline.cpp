/*
 * Samples a closed curve through the knots into a dense table of points with their running
 * distance, then answers every lookup from that table. The constructor must fill the points before
 * the distances, and the distances before the knot distances. Distances are sums of straight
 * chords in 3D, while nearestDistance() compares points by x and z only.
 */
#include "content/geometry/TrackSpline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {
// Knot spacing of the centripetal parameterisation.
float knotGap(const Vec3& a, const Vec3& b) {
  // The square root makes the spacing centripetal: knots 16 m apart get a gap of 4. The floor
  // keeps curvePoint() from dividing by zero when two knots coincide.
  return std::max(std::sqrt(distance(a, b)), 1e-3f);
}

// Flat at both ends and within 0..1 between them, so width and banking level off at each knot:
// 0.25 gives 0.156, 0.5 gives 0.5.
float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

TrackSpline::TrackSpline(std::vector<Knot> knots) : knots_(std::move(knots)) {
  const size_t n = knots_.size();
  dense_.reserve(n * kStepsPerSegment);
  for (size_t seg = 0; seg < n; ++seg) {
    for (int i = 0; i < kStepsPerSegment; ++i) {
      dense_.push_back(curvePoint(seg, static_cast<float>(i) / kStepsPerSegment));
    }
  }
  denseDistance_.resize(dense_.size());
  float total = 0.0f;
  for (size_t i = 0; i < dense_.size(); ++i) {
    denseDistance_[i] = total;
    // The modulo adds the closing leg from the last point back to the first, so length_ is larger
    // than the last table entry.
    total += distance(dense_[i], dense_[(i + 1) % dense_.size()]);
  }
  length_ = total;
  // Each segment's first point is its knot, so knot k sits at index k * kStepsPerSegment.
  for (size_t k = 0; k < n; ++k) knotDistances_.push_back(denseDistance_[k * kStepsPerSegment]);
}

Vec3 TrackSpline::curvePoint(size_t segment, float t) const {
  const size_t n = knots_.size();
  const Vec3& p0 = knots_[(segment + n - 1) % n].position;
  const Vec3& p1 = knots_[segment].position;
  const Vec3& p2 = knots_[(segment + 1) % n].position;
  const Vec3& p3 = knots_[(segment + 2) % n].position;
  const float t0 = 0.0f, t1 = t0 + knotGap(p0, p1), t2 = t1 + knotGap(p1, p2),
              t3 = t2 + knotGap(p2, p3);
  // Maps t from 0..1 onto the stretch between p1 and p2; the outer two knots only shape the bend.
  // With all gaps 4, t = 0.5 gives u = 6 and weights -1/16, 9/16, 9/16, -1/16.
  const float u = t1 + (t2 - t1) * t;
  // Barry and Goldman's pyramid for non-uniform Catmull-Rom.
  const Vec3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
  const Vec3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
  const Vec3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
  const Vec3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
  const Vec3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
  return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

float TrackSpline::wrap(float distance) const {
  return math::repeat(distance, length_);
}

TrackSpline::Sample TrackSpline::at(float distance) const {
  const float s = wrap(distance);
  const auto upper = std::upper_bound(denseDistance_.begin(), denseDistance_.end(), s);
  // The last entry not beyond s. The table starts at 0 and s is wrapped, so there is one to step
  // back to.
  const size_t i = static_cast<size_t>(upper - denseDistance_.begin()) - 1;
  const size_t next = (i + 1) % dense_.size();
  const float segmentEnd = next == 0 ? length_ : denseDistance_[next];
  const float f = math::inverseLerp(denseDistance_[i], segmentEnd, s);

  Sample out;
  out.position = lerpUnclamped(dense_[i], dense_[next], f);
  const size_t knot = i / kStepsPerSegment;
  // Progress from knot to knot: i = 100 and f = 0.5 give knot 2 and t = 4.5 / 48, about 0.094.
  const float t = (static_cast<float>(i % kStepsPerSegment) + f) / kStepsPerSegment;
  const Knot& a = knots_[knot];
  const Knot& b = knots_[(knot + 1) % knots_.size()];
  out.width = math::lerpUnclamped(a.width, b.width, smooth(t));
  out.banking = math::lerpUnclamped(a.banking, b.banking, smooth(t));
  return out;
}

float TrackSpline::nearestDistance(const Vec3& p) const {
  const auto flatSq = [&](const Vec3& q) {
    return (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
  };
  size_t best = 0;
  for (size_t i = 1; i < dense_.size(); ++i) {
    if (flatSq(dense_[i]) < flatSq(dense_[best])) best = i;
  }
  // Refine on the two table segments either side of the nearest table point.
  const size_t n = dense_.size();
  float bestSq = flatSq(dense_[best]), bestDistance = denseDistance_[best];
  // The nearest table point may lie before or after the true spot, so both neighbouring pieces are
  // tried.
  for (size_t from : {(best + n - 1) % n, best}) {
    const Vec3& a = dense_[from];
    const Vec3& b = dense_[(from + 1) % n];
    const Vec3 ab(b.x - a.x, 0.0f, b.z - a.z);
    const float t = math::clamp01(dot(Vec3(p.x - a.x, 0.0f, p.z - a.z), ab) /
                                  std::max(ab.sqrMagnitude(), 1e-9f));
    const Vec3 q = lerpUnclamped(a, b, t);
    if (flatSq(q) < bestSq) {
      bestSq = flatSq(q);
      // t was found on the flat, but the table counts 3D metres, so it scales the full length.
      // Wrapping turns the end of the closing piece into 0.
      bestDistance = wrap(denseDistance_[from] + t * distance(a, b));
    }
  }
  return bestDistance;
}

}  // namespace dg
