#pragma once
// The autopilot's view of the route: the line of ground points ahead of the bike (where it
// stands on the leg it rides, then the coming route points of its BikePosManager, round again
// while laps remain, and the finish once every point is passed), a point a given distance
// along it, and the fastest speed from which every bend on it can still be taken.

#include <vector>

#include "platform/math/Vec3.h"

namespace dg {

class BikePosManager;
class Node;

// How the bike takes bends: the sideways grip and braking it counts on (m/s^2), its top speed
// (m/s), and how far ahead it aims (metres: base + perSpeed x speed in m/s, at most maxAim),
// since it starts turning into a bend once its aim point is round it.
struct Cornering {
  float grip = 4.5f;
  float braking = 2.0f;
  float cruise = 44.0f;
  float aimBase = 6.0f;
  float aimPerSpeed = 0.6f;
  float maxAim = 25.0f;
};

class AutopilotRoute {
 public:
  // A place beside the line: how far along it lies from the bike, the point of the line there,
  // the line's direction and its right-hand side, and how far right of the line it lies.
  struct Place {
    float along = 0.0f;
    Vec3 point, direction, side;
    float offset = 0.0f;
  };

  // Rebuilds the line for this step; `loops` says whether the route starts again at its end.
  void update(const BikePosManager& tracker, const Node& bike, const Node* finish, bool loops,
              float lookAhead);

  const std::vector<Vec3>& path() const { return path_; }
  // The point `distanceAhead` metres along the line (its end when shorter).
  Vec3 along(float distanceAhead) const;
  // Where a point on the ground lies beside the line. Before its first leg the line runs on
  // backwards for a few metres, so something beside or just behind the bike is found too.
  Place locate(const Vec3& p) const;
  // The place on the line `distanceAhead` metres along it, `offset` metres to its right.
  Vec3 beside(float distanceAhead, float offset) const;
  // The next route point, and whether the bike is already beside or past it without having
  // passed through it (then it must be ridden at directly).
  Vec3 nextPoint() const { return next_; }
  bool besideNextPoint() const { return beside_; }
  // Metres per second at which the bends ahead can be reached and taken.
  float bendSpeed(const Cornering& cornering) const;
  // Moves the line `offset` metres to the right between `from` and `to` metres along it,
  // easing over to it over `easeIn` metres before and back over `easeOut` metres after, so
  // the bends of the move count like any other.
  void moveOver(float from, float to, float offset, float easeIn, float easeOut);

 private:
  // Appends a point to the line, with the length of the leg to it.
  void extend(const Vec3& p);
  void measureLegs();

  std::vector<Vec3> path_;
  // legs_[i] is the length of the leg from path_[i - 1] to path_[i] (0 for the first point):
  // measured where the line changes, since the planning asks for them many times a step.
  std::vector<float> legs_;
  Vec3 next_;
  bool beside_ = false;
};

}  // namespace dg
