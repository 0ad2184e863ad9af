#pragma once
// What the autopilot steers round: knockout hurdles (objects tagged "Hurdle") and mud patches
// (volumes tagged "Mud"). Each is seen as the stretch of road its volume covers: from where to
// where along the route line ahead (AutopilotRoute) and from which offset to which across it.
//
// The nearest one ahead is passed on the side that keeps the bike nearest its own line and the
// middle of the road, on the road; once a side is chosen it is kept until the obstacle is
// behind, unless it can no longer be reached in time and the other side can. The plan says
// which stretch of the line to move over to the passing line (AutopilotRoute::moveOver), so
// the swing counts as bends do. Mud that leaves no way round is ridden through slowly
// instead: the bike only bogs down in mud it enters fast.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class AutopilotRoute;
class Scene;
class SceneObject;

class AutopilotObstacles {
 public:
  struct Settings {
    float hurdleClearance = 2.6f;  // metres kept from a hurdle's side
    float mudClearance = 1.0f;     // metres kept from a mud patch's side
    float lookAhead = 30.0f;       // metres of route searched
    float roadHalfWidth = 6.0f;    // how far from the route line the bike may ride
    float swingGrip = 4.0f;        // m/s^2 of sideways acceleration it counts on to swing out
    float mudBraking = 2.5f;       // m/s^2 it counts on when slowing for mud
    float reaction = 0.4f;         // seconds before a swing takes effect
    float mudEntrySpeed = 4.8f;    // m/s at which mud is entered when it cannot be avoided
    float cruise = 44.0f;          // m/s: no limit
  };
  struct Plan {
    bool pass = false;  // the line moves over to `line` from `from` to `to` metres ahead
    float line = 0.0f;  // metres right of the route line
    float from = 0.0f, to = 0.0f;
    float mudSpeed = 0.0f;  // m/s from which the bike can slow for unavoidable mud ahead
    // m/s from which a bike still headed into the hurdle can swing out to the line in time.
    float swingSpeed = 0.0f;
  };

  // Finds the hurdles and mud patches that are active now.
  void scan(const Scene& scene);
  // How to pass the nearest obstacle on the route line ahead, for a bike at `position`
  // heading along `heading` at `speed` m/s.
  Plan plan(const Vec3& position, const Vec3& heading, float speed, const AutopilotRoute& route,
            const Settings& settings);

 private:
  struct Obstacle {
    Ref<SceneObject> object;
    bool mud = false;
  };
  // The stretch of road an obstacle covers, measured along and across the route line.
  struct Span {
    float from = 0.0f, to = 0.0f;     // metres along the line from the bike
    float left = 0.0f, right = 0.0f;  // offsets (metres right of the line) of its two sides
  };
  // Whether any of the obstacle lies within `reach` metres of the start of the line.
  static bool withinReach(const Obstacle& obstacle, const AutopilotRoute& route, float reach);
  bool spanOf(const Obstacle& obstacle, const AutopilotRoute& route, Span& span) const;
  // Mud with no way round it on the road.
  static bool unavoidable(const Obstacle& obstacle, const Span& span, const Settings& settings);
  float chooseSide(const Obstacle& nearest, const Span& span, float bikeOffset,
                   const Settings& settings, float speed);

  std::vector<Obstacle> obstacles_;
  Ref<SceneObject> passing_;  // the obstacle being passed, on passLine_
  float passLine_ = 0.0f;
};

}  // namespace dg
