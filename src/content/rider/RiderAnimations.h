#pragma once
// The animator controller of one rider figure, made from the figure's rest pose on its bike
// (every clip keys every bone as the rest pose plus the move, so poses never drift).
//
// Parameters: floats "speed" and "right"; triggers "Flip", "Flip2", "Stunt1", "Stunt2",
// "Stunt3", "GameEnd". States: "Ride" (default), "LeanLeft" / "LeanRight" (right below -0.4 /
// above 0.4, back under 0.3), "Idle" (speed below 2, left foot down; back above 3), "Stunt1"
// (superman), "Stunt2" (no hander), "Stunt3" (nac-nac) and "Flip" / "Flip2" (tuck), each played
// once from any state and back to "Ride", and "GameEnd" (standing, arms up), which stays.

#include <array>
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;

class RiderAnimations {
 public:
  struct BonePose {
    Vec3 position;
    Vec3 euler;
  };
  using RestPose = std::array<BonePose, 16>;  // in RiderSkeleton::bonePaths() order

  // The pose of the bones under the figure's root as they stand now.
  static RestPose capture(const Node& figure);
  static AnimatorControllerPtr controller(const RestPose& rest, const std::string& name);

  static constexpr float kStuntLength = 1.2f;
  static constexpr float kFlipLength = 1.6f;
};

}  // namespace dg
