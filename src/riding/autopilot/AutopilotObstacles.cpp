#include "riding/autopilot/AutopilotObstacles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "riding/autopilot/AutopilotRoute.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kBehind = 1.5f;   // metres past an obstacle before it is left behind
constexpr float kPastEnd = 2.0f;  // metres past its end the passing line is held
constexpr float kSideStickiness = 1.5f;
constexpr float kCrawl = 5.0f;     // m/s: at a crawl the bike turns on the spot
constexpr float kNoSwing = 0.3f;   // metres of swing that need no slowing
constexpr float kMudReach = 3.0f;  // metres before its volume the bike's nose touches mud
// Metres beyond the searched line and the road's width within which an obstacle is still
// measured against the line: one farther than that from the line's start is off the bike's
// way, and locating its corners on the line every step would cost the most of the planning.
constexpr float kOutOfReach = 20.0f;

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

// The ground corners of an obstacle's volume: its box turned with its node, or the box
// round its shape.
std::array<Vec3, 4> corners(const SceneObject& object) {
  if (const BoxCollider* box = object.getComponentInChildren<BoxCollider>()) {
    const Node& node = box->node();
    const Vec3 c = box->center(), h = box->size() * 0.5f;
    return {node.transformPoint({c.x - h.x, c.y, c.z - h.z}),
            node.transformPoint({c.x + h.x, c.y, c.z - h.z}),
            node.transformPoint({c.x + h.x, c.y, c.z + h.z}),
            node.transformPoint({c.x - h.x, c.y, c.z + h.z})};
  }
  const Vec3 p = object.node().position();
  return {p + Vec3{-0.5f, 0, -0.5f}, p + Vec3{0.5f, 0, -0.5f}, p + Vec3{0.5f, 0, 0.5f},
          p + Vec3{-0.5f, 0, 0.5f}};
}

// The ground circle that holds an obstacle's volume: its centre and radius.
struct Circle {
  Vec3 centre;
  float radius = 0.0f;
};
Circle circleRound(const SceneObject& object) {
  if (const BoxCollider* box = object.getComponentInChildren<BoxCollider>()) {
    const Node& node = box->node();
    const Vec3 s = node.lossyScale();
    const float scale = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    return {flat(node.transformPoint(box->center())), (box->size() * 0.5f).magnitude() * scale};
  }
  return {flat(object.node().position()), std::sqrt(0.5f)};
}

// The speed (m/s) from which the bike, once it reacts, can move `swing` metres sideways over
// the `d` metres left: at a sideways acceleration a it moves a t^2 / 2 in t seconds.
float swingSpeed(float swing, float d, float speed, const AutopilotObstacles::Settings& s) {
  if (swing < kNoSwing) return s.cruise;
  const float room = d - speed * s.reaction;
  if (room <= 0.5f) return kCrawl;
  return math::clamp(room * std::sqrt(s.swingGrip / (2.0f * swing)), kCrawl, s.cruise);
}

}  // namespace

void AutopilotObstacles::scan(const Scene& scene) {
  obstacles_.clear();
  for (SceneObject* o : scene.findAllWithTag(Constants::HurdleTag))
    obstacles_.push_back({o, false});
  for (SceneObject* o : scene.findAllWithTag(Constants::MudTag)) obstacles_.push_back({o, true});
}

bool AutopilotObstacles::spanOf(const Obstacle& obstacle, const AutopilotRoute& route,
                                Span& span) const {
  const SceneObject* object = obstacle.object.get();
  if (!object || !object->activeInHierarchy()) return false;
  bool first = true;
  for (const Vec3& corner : corners(*object)) {
    const AutopilotRoute::Place p = route.locate(flat(corner));
    if (first) {
      span = {p.along, p.along, p.offset, p.offset};
      first = false;
    }
    span.from = std::fmin(span.from, p.along);
    span.to = std::fmax(span.to, p.along);
    span.left = std::fmin(span.left, p.offset);
    span.right = std::fmax(span.right, p.offset);
  }
  return true;
}

bool AutopilotObstacles::withinReach(const Obstacle& obstacle, const AutopilotRoute& route,
                                     float reach) {
  const SceneObject* object = obstacle.object.get();
  if (!object || route.path().empty()) return false;
  const Circle around = circleRound(*object);
  return distance(around.centre, route.path().front()) - around.radius <= reach;
}

// The passing line (offset from the route line) for the nearest obstacle.
float AutopilotObstacles::chooseSide(const Obstacle& nearest, const Span& span, float bikeOffset,
                                     const Settings& s, float speed) {
  const float clear = nearest.mud ? s.mudClearance : s.hurdleClearance;
  const std::array<float, 2> lines{span.left - clear, span.right + clear};
  auto onRoad = [&](float line) { return std::fabs(line) <= s.roadHalfWidth; };
  auto reachable = [&](float line) {
    return swingSpeed(std::fabs(line - bikeOffset), span.from, speed, s) >= speed;
  };
  // Each side costs the swing from the bike's line plus half the distance from the route.
  auto cost = [&](float line) {
    return std::fabs(line - bikeOffset) + 0.5f * std::fabs(line) + (onRoad(line) ? 0.0f : 100.0f) +
           (reachable(line) ? 0.0f : 10.0f);
  };
  const float best = cost(lines[0]) <= cost(lines[1]) ? lines[0] : lines[1];
  const bool keep =
      passing_.get() == nearest.object.get() && cost(passLine_) <= cost(best) + kSideStickiness;
  // The side kept is the one of the two lines nearer the line chosen before.
  if (keep) {
    passLine_ =
        std::fabs(lines[0] - passLine_) < std::fabs(lines[1] - passLine_) ? lines[0] : lines[1];
  } else {
    passLine_ = best;
  }
  passing_ = nearest.object;
  return passLine_;
}

bool AutopilotObstacles::unavoidable(const Obstacle& obstacle, const Span& span,
                                     const Settings& s) {
  return obstacle.mud && span.left - s.mudClearance < -s.roadHalfWidth &&
         span.right + s.mudClearance > s.roadHalfWidth;
}

AutopilotObstacles::Plan AutopilotObstacles::plan(const Vec3& position, const Vec3& heading,
                                                  float speed, const AutopilotRoute& route,
                                                  const Settings& s) {
  Plan out;
  out.mudSpeed = out.swingSpeed = s.cruise;
  const Obstacle* nearest = nullptr;
  Span at;
  const float reach = s.lookAhead + s.roadHalfWidth + kOutOfReach;
  for (const Obstacle& obstacle : obstacles_) {
    Span span;
    if (!withinReach(obstacle, route, reach) || !spanOf(obstacle, route, span)) continue;
    const bool ahead = span.to >= -kBehind && span.from <= s.lookAhead;
    const bool onRoad = span.left <= s.roadHalfWidth && span.right >= -s.roadHalfWidth;
    if (!ahead || !onRoad) continue;
    if (unavoidable(obstacle, span, s)) {
      // Ridden into slowly, if the bike is not in it already.
      if (span.from > 0.0f) {
        const float room = std::fmax(0.0f, span.from - kMudReach);
        out.mudSpeed = std::fmin(out.mudSpeed, std::sqrt(s.mudEntrySpeed * s.mudEntrySpeed +
                                                         2.0f * s.mudBraking * room));
      }
      continue;
    }
    if (nearest && span.from >= at.from) continue;
    nearest = &obstacle;
    at = span;
  }
  if (!nearest) {
    passing_ = nullptr;
    return out;
  }
  // Where the bike will be once it reacts, riding straight on till then.
  const float coast = math::clamp(speed * s.reaction, 0.0f, std::fmax(at.from, 0.0f));
  const float bikeOffset = route.locate(flat(position) + flat(heading).normalized() * coast).offset;
  out.pass = true;
  out.line = chooseSide(*nearest, at, bikeOffset, s, speed);
  out.from = at.from;
  out.to = at.to + kPastEnd;
  // Still headed into it: slow down enough to swing out in time.
  constexpr float kHalfBike = 0.6f;
  const float offsetNow = route.locate(flat(position)).offset;
  if (!nearest->mud && at.from > 0.0f && offsetNow > at.left - kHalfBike &&
      offsetNow < at.right + kHalfBike) {
    out.swingSpeed = swingSpeed(std::fabs(out.line - offsetNow), at.from, speed, s);
  }
  return out;
}

}  // namespace dg
