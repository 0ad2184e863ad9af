/*
 * Works out camera moves from the positions of a track's waypoints, start slots and jump marks, or
 * from the centre and size of the arena. Each shot is a length in seconds and a function from a
 * fraction of 0 to 1 to a camera pose. The functions keep copies of what they need, because they
 * run long after raceTrack or stuntArena has returned. Most geometry is therefore fixed when the
 * shots are made; only the player's bike is looked up again for each pose.
 */
#include "content/cutscene/CutSceneShots.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/geometry/TrackSpline.h"
#include "content/track/BuiltTrack.h"
#include "platform/core/Node.h"
#include "platform/math/MathUtil.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

namespace {

using Pose = CutSceneDirector::Pose;
using Shot = CutSceneDirector::Shot;

// Shares of a race film, in shot order; the jump's share goes to the road run on a track
// without a flight jump.
constexpr float kAerialShare = 0.18f;
constexpr float kRoadShare = 0.34f;
constexpr float kJumpShare = 0.1f;
constexpr float kGridShare = 0.16f;
constexpr float kHeroShare = 0.12f;
// The road run covers this share of the lap, this high and this far to the side of the road.
constexpr float kRoadRunLap = 0.5f;
constexpr float kRoadRunHeight = 5.5f;
constexpr float kRoadRunSide = 7.0f;
constexpr float kRoadRunLookAhead = 28.0f;

// Eases a fraction in and out: 0, 0.5 and 1 stay as they are, 0.25 becomes about 0.16, and the
// speed is zero at both ends, so a move starts and stops softly.
float smooth(float u) {
  return u * u * (3.0f - 2.0f * u);
}

// Degrees count from +z towards +x: 0 puts the point at +z from the centre and 90 at +x. hero
// relies on this when it adds a yaw made with atan2(x, z).
Vec3 orbit(const Vec3& centre, float radius, float height, float degrees) {
  const float a = degrees * math::kDegToRad;
  return centre + Vec3{std::sin(a) * radius, height, std::cos(a) * radius};
}

struct Grid {
  Vec3 centre, back, front, forward, right;
};

// Needs at least one start slot. The first slot counts as the front of the grid and the last as
// the back, and the first one's axes stand for the whole grid, so the order of StartPos matters.
Grid gridOf(const BuiltTrack& track) {
  const std::vector<Ref<Node>>& slots = track.environment.StartPos;
  Grid g;
  for (const Ref<Node>& slot : slots)
    g.centre += slot->position() / static_cast<float>(slots.size());
  g.forward = slots.front()->forward();
  g.right = slots.front()->right();
  g.front = slots.front()->position();
  g.back = slots.back()->position();
  return g;
}

// Where the ridden bike stands; the first slot before the ride is set up.
Vec3 playerOnGrid(const Grid& grid) {
  if (const PlayerBikes_Class* bike = RunController::riddenBikeOfScene()) {
    if (bike->PlayerBike_Transform) return bike->PlayerBike_Transform->position();
  }
  return grid.front;
}

// Shared ownership keeps the route alive inside the road run's pose function after raceTrack has
// dropped its own pointer.
std::shared_ptr<TrackSpline> routeOf(const BuiltTrack& track) {
  std::vector<TrackSpline::Knot> knots;
  for (const Ref<Node>& point : track.environment.Waypoints) knots.push_back({point->position()});
  return std::make_shared<TrackSpline>(std::move(knots));
}

// The circle is fitted to the box round the waypoints, seen from above. For a track 500 m across
// its longer side the radius is 300 m and the eye sinks from 200 m to 185 m while it turns from
// 200 to 280 degrees. Heights count from zero, not from the road.
Shot aerial(const BuiltTrack& track, const std::shared_ptr<TrackSpline>& route, float seconds) {
  Vec3 low{1e9f, 0, 1e9f}, high{-1e9f, 0, -1e9f};
  for (const Ref<Node>& point : track.environment.Waypoints) {
    low = {std::min(low.x, point->position().x), 0, std::min(low.z, point->position().z)};
    high = {std::max(high.x, point->position().x), 0, std::max(high.z, point->position().z)};
  }
  const Vec3 centre = (low + high) * 0.5f;
  const float extent = std::max(high.x - low.x, high.z - low.z);
  return {"Aerial",
          seconds,
          [=](float u) {
            const float degrees = 200.0f + 80.0f * u;
            return Pose{orbit(centre, extent * 0.6f, extent * 0.32f + 40.0f - 15.0f * u, degrees),
                        centre, 50.0f};
          },
          {}};
}

Shot roadRun(const std::shared_ptr<TrackSpline>& route, float seconds) {
  // On a lap of 1000 m the run goes from 60 m to 560 m along the route.
  const float from = 60.0f, to = from + route->length() * kRoadRunLap;
  return {"Along the road",
          seconds,
          [=](float u) {
            const float s = from + (to - from) * u;
            const Vec3 here = route->at(s).position;
            const Vec3 ahead = route->at(s + 2.0f).position;
            // The road's direction comes from a second point 2 m on, and the cross product with up
            // gives a level vector square to it. The sway then moves the eye between 4.5 m and 9.5
            // m from the route.
            const Vec3 side = cross(Vec3::up(), (ahead - here).normalized()).normalized();
            const float sway = std::sin(u * 6.0f) * 2.5f;
            return Pose{here + side * (kRoadRunSide + sway) + Vec3{0, kRoadRunHeight, 0},
                        route->at(s + kRoadRunLookAhead).position + Vec3{0, 1.5f, 0}, 58.0f};
          },
          {}};
}

Shot jump(const BuiltTrack::JumpSite& site, float seconds) {
  // All three marks of the site must be set, as their positions are read here, once. The eye stays
  // near its mark and climbs 1 m while the view follows the line from take-off to landing.
  const Vec3 eye = site.cameraPosition->position();
  const Vec3 take = site.startPosition->position(), land = site.landingPosition->position();
  return {"The jump",
          seconds,
          [=](float u) {
            return Pose{eye + Vec3{0, 1.0f + u, 0}, lerp(take, land, smooth(u)) + Vec3{0, 3.0f, 0},
                        48.0f};
          },
          {}};
}

Shot gridDolly(const Grid& grid, float seconds) {
  return {"The grid",
          seconds,
          [=](float u) {
            // The dolly overshoots the grid at both ends, from 6 m behind the last slot to 4 m
            // past the first, and keeps 9 m to the left of the slots.
            const Vec3 along =
                lerp(grid.back - grid.forward * 6.0f, grid.front + grid.forward * 4.0f, smooth(u));
            const Vec3 eye = along - grid.right * 9.0f + Vec3{0, 2.2f, 0};
            return Pose{eye, along + grid.forward * 3.0f + Vec3{0, 0.9f, 0}, 52.0f};
          },
          {}};
}

Shot hero(const Grid& grid, float seconds) {
  const float yaw = std::atan2(grid.forward.x, grid.forward.z) * math::kRadToDeg;
  return {"The rider",
          seconds,
          [=](float u) {
            const Vec3 bike = playerOnGrid(grid);
            // Relative to the way the grid faces, the eye goes from 130 to 230 degrees, so it
            // passes straight behind the bike at half time.
            return Pose{orbit(bike, 4.8f, 1.6f, yaw + 130.0f + 100.0f * smooth(u)),
                        bike + Vec3{0, 0.9f, 0}, 45.0f};
          },
          {}};
}

Shot rise(const Grid& grid, const Node& startMark, float seconds) {
  const Vec3 mark = startMark.position();
  return {"To the start",
          seconds,
          [=](float u) {
            // The start of the rise follows the bike, but its end is the fixed mark, which the eye
            // reaches exactly at fraction 1.
            const Vec3 from = playerOnGrid(grid) - grid.forward * 7.0f + Vec3{0, 2.5f, 0};
            return Pose{lerp(from, mark, smooth(u)), grid.centre + grid.forward * 10.0f, 55.0f};
          },
          {}};
}

}  // namespace

std::vector<Shot> CutSceneShots::raceTrack(const BuiltTrack& track, float seconds) {
  const std::shared_ptr<TrackSpline> route = routeOf(track);
  const Grid grid = gridOf(track);
  const auto flight = std::find_if(track.jumps.begin(), track.jumps.end(),
                                   [](const BuiltTrack::JumpSite& j) { return j.flight; });
  const bool hasJump = flight != track.jumps.end();
  // A film of 40 s gives the road run 13.6 s and the jump 4 s; without a flight jump the road run
  // gets 17.6 s.
  const float road = kRoadShare + (hasJump ? 0.0f : kJumpShare);
  std::vector<Shot> shots = {aerial(track, route, seconds * kAerialShare),
                             roadRun(route, seconds * road)};
  if (hasJump) shots.push_back(jump(*flight, seconds * kJumpShare));
  shots.push_back(gridDolly(grid, seconds * kGridShare));
  shots.push_back(hero(grid, seconds * kHeroShare));
  float used = 0.0f;
  for (const Shot& s : shots) used += s.seconds;
  // The last shot takes whatever time is left, about a tenth of the film, so the lengths add up to
  // the time asked for whichever shots are in the list.
  shots.push_back(rise(grid, *track.environment.StartCameraAnim_transform, seconds - used));
  return shots;
}

// For a size of 260 the eye circles at a radius of 182 m and a height of 91 m, then crosses from
// 117 m on one side of the centre to 117 m on the other.
std::vector<Shot> CutSceneShots::stuntArena(const Vec3& centre, float size, float seconds) {
  const float half = seconds * 0.5f;
  return {
      {"The arena",
       half,
       [=](float u) {
         return Pose{orbit(centre, size * 0.7f, size * 0.35f, 30.0f + 120.0f * u), centre, 50.0f};
       },
       {}},
      {"Across the arena",
       seconds - half,
       [=](float u) {
         const Vec3 from = centre + Vec3{-size * 0.45f, 6.0f, -size * 0.2f};
         const Vec3 to = centre + Vec3{size * 0.45f, 9.0f, size * 0.2f};
         return Pose{lerp(from, to, smooth(u)), centre, 60.0f};
       },
       {}}};
}

}  // namespace dg
