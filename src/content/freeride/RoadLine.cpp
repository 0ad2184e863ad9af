/*
 * Turns a road's few points into a dense curve, then walks that curve leg by leg and drops a
 * sample every kStep metres. The constructor does this once. After that at() finds a place by
 * plain division instead of searching, and direction() compares two calls of at().
 */
#include "content/freeride/RoadLine.h"

#include <algorithm>
#include <cmath>

namespace dg {

namespace {

constexpr int kCurveSteps = 32;

Vec2 catmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

// The curve densely, through every point (and back to the first on a loop).
std::vector<Vec2> densePoints(const std::vector<Vec2>& p, bool loop) {
  const int n = static_cast<int>(p.size());
  // An index off the end wraps on a loop (-1 gives n - 1) and repeats the end point on an open
  // road.
  auto point = [&](int i) {
    if (loop) return p[static_cast<size_t>(((i % n) + n) % n)];
    return p[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  std::vector<Vec2> dense;
  const int segments = loop ? n : n - 1;
  for (int s = 0; s < segments; ++s) {
    for (int k = 0; k < kCurveSteps; ++k) {
      const float t = static_cast<float>(k) / kCurveSteps;
      dense.push_back(catmullRom(point(s - 1), point(s), point(s + 1), point(s + 2), t));
    }
  }
  dense.push_back(loop ? p.front() : p.back());
  return dense;
}

}  // namespace

RoadLine::RoadLine(const OpenMapData::Road& road)
    : halfWidth_(road.width * 0.5f), loop_(road.loop && road.points.size() > 2) {
  const std::vector<Vec2> dense = densePoints(road.points, loop_);
  samples_.push_back(dense.front());
  float carried = 0.0f;
  for (size_t i = 1; i < dense.size(); ++i) {
    const Vec2 from = dense[i - 1], leg = dense[i] - from;
    const float legLength = leg.magnitude();
    // carried is the distance since the last sample. With 0.5 m carried, a 4 m leg gets samples at
    // 1.5 and 3.5 m and passes 0.5 m on; a leg of no length gets none, so the division below never
    // meets a zero.
    float along = kStep - carried;
    while (along <= legLength) {
      samples_.push_back(from + leg * (along / legLength));
      along += kStep;
    }
    carried = legLength - (along - kStep);
    length_ += legLength;
  }
  if (!loop_ && carried > 0.01f) samples_.push_back(dense.back());
}

Vec2 RoadLine::at(float distance) const {
  const float span = kStep * static_cast<float>(samples_.size() - 1);
  float d =
      loop_ ? std::fmod(std::fmod(distance, span) + span, span) : std::clamp(distance, 0.0f, span);
  // At d == span the division gives the last sample, which has no successor; the cap steps back
  // one and t becomes 1.
  const size_t i = std::min(static_cast<size_t>(d / kStep), samples_.size() - 2);
  const float t = std::clamp((d - kStep * static_cast<float>(i)) / kStep, 0.0f, 1.0f);
  return samples_[i] + (samples_[i + 1] - samples_[i]) * t;
}

Vec2 RoadLine::direction(float distance) const {
  const Vec2 d = at(distance + 1.0f) - at(distance - 1.0f);
  const float m = d.magnitude();
  return m > 1e-5f ? d * (1.0f / m) : Vec2{0.0f, 1.0f};
}

}  // namespace dg
