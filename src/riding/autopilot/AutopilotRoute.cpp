#include "riding/autopilot/AutopilotRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Node.h"
#include "platform/math/MathUtil.h"
#include "riding/BikePosManager.h"

namespace dg {

namespace {

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

float bendAt(const Vec3& before, const Vec3& at, const Vec3& after) {
  const Vec3 in = at - before, out = after - at;
  if (in.sqrMagnitude() < 1e-4f || out.sqrMagnitude() < 1e-4f) return 0.0f;
  return angle(in, out) * math::kDegToRad;
}

// The fastest speed through a bend of `bend` radians between legs at least `arm` metres long.
// Along dense route points the bike follows the arc through them (radius arm / bend); round a
// lone sharp corner it turns once its aim point is past the corner, on the arc that meets both
// legs `aim` metres from it (radius aim / tan(bend / 2)), and that aim grows with the speed.
// That arc is only begun once the aim is round the corner, so it counts on less grip.
float cornerSpeed(const Cornering& c, float arm, float bend) {
  constexpr float kLateTurnGrip = 0.8f;
  const float alongPoints = std::sqrt(c.grip * arm / bend);
  const float t = std::tan(std::fmin(bend, 3.0f) * 0.5f);
  const float grip = c.grip * kLateTurnGrip;
  const float b = grip * c.aimPerSpeed / t, k = grip * c.aimBase / t;
  const float alongAim =
      std::fmin((b + std::sqrt(b * b + 4.0f * k)) * 0.5f, std::sqrt(grip * c.maxAim / t));
  return std::fmin(alongPoints, alongAim);
}

}  // namespace

void AutopilotRoute::update(const BikePosManager& tracker, const Node& bike, const Node* finish,
                            bool loops, float lookAhead) {
  const int count = static_cast<int>(tracker.Waypoints.size());
  const int next = tracker.CurrentWayPointIndex;
  const Vec3 here = flat(bike.position());
  auto point = [&](int i) { return flat(tracker.Waypoints[static_cast<size_t>(i)]->position()); };
  path_.clear();
  legs_.clear();
  beside_ = false;
  const int previous = next > 0 ? next - 1 : (tracker.Current_Lap > 0.0f ? count - 1 : -1);
  // Past the last route point of a course that ends, the leg runs on from it to the finish.
  const bool toFinish = next >= count && finish && !loops;
  if (previous >= 0 && (next < count || toFinish)) {
    const Vec3 from = point(previous), to = toFinish ? flat(finish->position()) : point(next);
    const Vec3 leg = to - from;
    const float t = dot(here - from, leg) / std::fmax(leg.sqrMagnitude(), 1e-4f);
    beside_ = t >= 1.0f;
    extend(from + leg * math::clamp01(t));
  } else {
    extend(here);
  }
  float length = 0.0f;
  for (int k = 0; next + k < count + (loops ? count : 0) && length < lookAhead; ++k) {
    extend(point((next + k) % count));
    length += legs_.back();
  }
  const bool routeEnds = next + static_cast<int>(path_.size()) - 1 >= count && !loops;
  if (finish && routeEnds) extend(flat(finish->position()));
  if (path_.size() < 2) extend(here + flat(bike.forward()) * lookAhead);
  next_ = path_[1];
}

void AutopilotRoute::extend(const Vec3& p) {
  legs_.push_back(path_.empty() ? 0.0f : distance(path_.back(), p));
  path_.push_back(p);
}

void AutopilotRoute::measureLegs() {
  legs_.assign(path_.size(), 0.0f);
  for (size_t i = 1; i < path_.size(); ++i) legs_[i] = distance(path_[i - 1], path_[i]);
}

Vec3 AutopilotRoute::along(float distanceAhead) const {
  for (size_t i = 1; i < path_.size(); ++i) {
    const float leg = legs_[i];
    if (leg >= distanceAhead && leg > 1e-4f) {
      return path_[i - 1] + (path_[i] - path_[i - 1]) * (distanceAhead / leg);
    }
    distanceAhead -= leg;
  }
  return path_.back();
}

AutopilotRoute::Place AutopilotRoute::locate(const Vec3& p) const {
  // How far the line runs on behind the bike: far enough for whatever is beside it, not so far
  // that it reaches across a hairpin.
  constexpr float kBehind = 10.0f;
  Place best;
  float nearest = std::numeric_limits<float>::max(), travelled = 0.0f;
  for (size_t i = 1; i < path_.size(); ++i) {
    const float length = legs_[i];
    if (length < 1e-3f) continue;
    const Vec3 direction = (path_[i] - path_[i - 1]) / length;
    const float t = std::fmin(dot(p - path_[i - 1], direction), length);
    const float along = std::fmax(t, i == 1 ? -kBehind : 0.0f);
    const Vec3 point = path_[i - 1] + direction * along;
    const float d = distance(point, p);
    if (d < nearest) {
      nearest = d;
      best.along = travelled + along;
      best.point = point;
      best.direction = direction;
      best.side = {direction.z, 0.0f, -direction.x};
      best.offset = dot(p - point, best.side);
    }
    travelled += length;
  }
  return best;
}

Vec3 AutopilotRoute::beside(float distanceAhead, float offset) const {
  for (size_t i = 1; i < path_.size(); ++i) {
    const float length = legs_[i];
    if (length < 1e-3f) continue;
    const bool last = i + 1 == path_.size();
    if (length >= distanceAhead || last) {
      const Vec3 direction = (path_[i] - path_[i - 1]) / length;
      const Vec3 side{direction.z, 0.0f, -direction.x};
      return path_[i - 1] + direction * std::fmin(distanceAhead, length) + side * offset;
    }
    distanceAhead -= length;
  }
  return path_.back();
}

namespace {

// 0 before `start`, 1 after `start + length`, easing in smoothly between.
float ease(float at, float start, float length) {
  if (length <= 1e-3f) return at >= start ? 1.0f : 0.0f;
  const float t = math::clamp01((at - start) / length);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void AutopilotRoute::moveOver(float from, float to, float offset, float easeIn, float easeOut) {
  constexpr int kEaseSteps = 4;
  // The line's points with their distances along it, and more points where it eases over.
  std::vector<std::pair<float, Vec3>> points;
  float travelled = 0.0f;
  for (size_t i = 0; i < path_.size(); ++i) {
    travelled += legs_[i];
    points.push_back({travelled, path_[i]});
  }
  for (int k = 0; k <= kEaseSteps; ++k) {
    const float share = static_cast<float>(k) / kEaseSteps;
    for (float at : {from - easeIn + easeIn * share, to + easeOut * share}) {
      if (at > 0.0f && at < travelled) points.push_back({at, along(at)});
    }
  }
  std::sort(points.begin(), points.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each point moves along the line's right-hand side there (across a corner, the mean of
  // both legs').
  std::vector<Vec3> moved(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 before = points[i > 0 ? i - 1 : i].second;
    const Vec3 after = points[i + 1 < points.size() ? i + 1 : i].second;
    const Vec3 direction = (after - before).normalized();
    const Vec3 side{direction.z, 0.0f, -direction.x};
    const float at = points[i].first;
    const float weight = ease(at, from - easeIn, easeIn) * (1.0f - ease(at, to, easeOut));
    moved[i] = points[i].second + side * (offset * weight);
  }
  path_ = std::move(moved);
  measureLegs();
}

// Each bend of the line gives a cornering speed; from here the bike must be able to brake down
// to it over the distance to the bend.
float AutopilotRoute::bendSpeed(const Cornering& c) const {
  float allowed = c.cruise;
  float travelled = 0.0f;
  for (size_t j = 1; j + 1 < path_.size(); ++j) {
    const float in = legs_[j];
    const float out = legs_[j + 1];
    travelled += in;
    const float bend = bendAt(path_[j - 1], path_[j], path_[j + 1]);
    if (bend < 0.02f) continue;
    const float arm = std::fmax(2.0f, j == 1 ? out : std::fmin(in, out));
    const float corner = cornerSpeed(c, arm, bend);
    allowed = std::fmin(allowed, std::sqrt(corner * corner + 2.0f * c.braking * travelled));
  }
  return allowed;
}

}  // namespace dg
