/*
 * Turns control points into a curve that can be travelled at even speed. setPoints() comes first:
 * it samples the curve through evaluate() and keeps the running length at each sample in lengths_.
 * Queries go from a travel fraction through parameterAt() to a spline parameter, through
 * evaluate() to a point in the node's frame, then through the node's transform into the world.
 * While lengths_ is empty, the world queries answer from the node alone.
 */
#include "platform/paths/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Knots closer than this (square root of metres) are taken as this far apart, so two points
// in the same place still give the span a direction instead of a division by zero.
constexpr float kMinKnotStep = 1e-4f;
// Step of spline parameter for the direction of travel, a small part of one span.
constexpr float kDirectionStep = 1.0f / (4.0f * SplinePath::kSamplesPerSpan);

float knotStep(const Vec3& a, const Vec3& b) {
  return std::max(std::sqrt(distance(a, b)), kMinKnotStep);
}

// Point at knot parameter t of the centripetal Catmull-Rom segment p1..p2, by the
// Barry-Goldman pyramid of linear blends.
Vec3 centripetal(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float f) {
  // Each knot lies the square root of the gap after the one before: gaps of 1, 4 and 9 give knots
  // 0, 1, 3 and 6, and f = 0.5 lands at t = 2.
  const float t0 = 0.0f;
  const float t1 = t0 + knotStep(p0, p1);
  const float t2 = t1 + knotStep(p1, p2);
  const float t3 = t2 + knotStep(p2, p3);
  const float t = t1 + (t2 - t1) * f;
  const auto blend = [t](const Vec3& a, const Vec3& b, float ta, float tb) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
  };
  const Vec3 a1 = blend(p0, p1, t0, t1);
  const Vec3 a2 = blend(p1, p2, t1, t2);
  const Vec3 a3 = blend(p2, p3, t2, t3);
  const Vec3 b1 = blend(a1, a2, t0, t2);
  const Vec3 b2 = blend(a2, a3, t1, t3);
  return blend(b1, b2, t1, t2);
}

}  // namespace

void SplinePath::setPoints(std::vector<Vec3> localPoints, bool closed) {
  points_ = std::move(localPoints);
  closed_ = closed;
  // Cleared ahead of the size check, so fewer than two points leave empty() true instead of
  // keeping the old table.
  lengths_.clear();
  if (points_.size() < 2) return;
  const int samples = spanCount() * kSamplesPerSpan;
  lengths_.reserve(static_cast<std::size_t>(samples) + 1);
  lengths_.push_back(0.0f);
  Vec3 previous = evaluate(0.0f);
  for (int i = 1; i <= samples; ++i) {
    const Vec3 p = evaluate(static_cast<float>(i) / kSamplesPerSpan);
    lengths_.push_back(lengths_.back() + distance(previous, p));
    previous = p;
  }
}

int SplinePath::spanCount() const {
  const int n = static_cast<int>(points_.size());
  return closed_ ? n : n - 1;
}

const Vec3& SplinePath::controlPoint(int i) const {
  const int n = static_cast<int>(points_.size());
  // The second remainder brings negative indices into range: with n = 4, i = -1 gives (-1 + 4) % 4
  // = 3.
  return points_[static_cast<std::size_t>(((i % n) + n) % n)];
}

Vec3 SplinePath::phantomPoint(int i) const {
  const int n = static_cast<int>(points_.size());
  if (closed_ || (i >= 0 && i < n)) return controlPoint(i);
  if (i < 0) return points_[0] * 2.0f - points_[1];
  return points_[static_cast<std::size_t>(n - 1)] * 2.0f - points_[static_cast<std::size_t>(n - 2)];
}

Vec3 SplinePath::evaluate(float t) const {
  const int spans = spanCount();
  // The clamp keeps the far end in the last span: with 3 spans, t = 3 gives span 2 and f = 1, the
  // end point itself.
  const int span = std::clamp(static_cast<int>(std::floor(t)), 0, spans - 1);
  const float f = math::clamp01(t - static_cast<float>(span));
  return centripetal(phantomPoint(span - 1), phantomPoint(span), phantomPoint(span + 1),
                     phantomPoint(span + 2), f);
}

float SplinePath::parameterAt(float s) const {
  const float wanted = math::clamp01(s) * length();
  // The table starts at 0 and wanted is not below it, so the first entry strictly above has index
  // 1 or more and lo stays in range. At full length no entry is above, which means the end of the
  // path.
  const auto above = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
  if (above == lengths_.end()) return static_cast<float>(spanCount());
  const std::size_t hi = static_cast<std::size_t>(above - lengths_.begin());
  const std::size_t lo = hi - 1;
  const float piece = lengths_[hi] - lengths_[lo];
  const float along = piece > 0.0f ? (wanted - lengths_[lo]) / piece : 0.0f;
  return (static_cast<float>(lo) + along) / kSamplesPerSpan;
}

Vec3 SplinePath::pointAt(float s) const {
  if (empty()) return node().position();
  return node().transformPoint(evaluate(parameterAt(s)));
}

Vec3 SplinePath::directionAt(float s) const {
  if (empty()) return node().forward();
  const float t = parameterAt(s);
  const float end = static_cast<float>(spanCount());
  // Cut off at both ends, so the difference there is one-sided, on a closed path too.
  const float from = std::max(t - kDirectionStep, 0.0f);
  const float to = std::min(t + kDirectionStep, end);
  return node().transformVector(evaluate(to) - evaluate(from)).normalized();
}

void SplinePath::setFollowerFraction(std::size_t i, float s) {
  SplineFollower& follower = followers.at(i);
  follower.fraction = math::clamp01(s);
  if (follower.target) follower.target->setPosition(pointAt(follower.fraction));
}

}  // namespace dg
