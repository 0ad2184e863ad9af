#pragma once
// Where the parts of a player bike stand, worked out from its look and wheel size, in the
// bike's own frame: ground at y = 0, midway between the wheels' contact points, +Z forward.

#include "content/data/BikeSpec.h"
#include "platform/math/Vec3.h"

namespace dg {

class BikeLayout {
 public:
  explicit BikeLayout(const BikeSpec& bikeData);

  float wheelbase, wheelRadius, seatHeight, tankSize;
  Vec3 rearAxle, frontAxle;
  Vec3 steeringHead;  // where the handlebar turns
  Vec3 seat;          // where the rider's figure sits
  Vec3 leftGrip, rightGrip, leftPeg, rightPeg;
  Vec3 mainBody;  // the visible body pivots at the rear contact point
  Vec3 engine;

  // A point of the bike's frame in the visible body's frame.
  Vec3 inBody(const Vec3& p) const { return p - mainBody; }
  // A point of the bike's frame in the handlebar's frame (which only turns, about its up axis).
  Vec3 inSteer(const Vec3& p) const { return p - steeringHead; }
};

}  // namespace dg
