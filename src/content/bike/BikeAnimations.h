#pragma once
// The bike's own animations.
//
// flip: the controller of the Animator on a player bike's root, which the flip ramps enable:
// state "Idle" (holds the pose) and, on the triggers "Flip" and "Flip2", a back flip and a
// barrel roll of the visible body ("MainBody") about the bike's middle, lifted in an arc. Each
// ends back in the rest pose and sends "dissableMyFlipAnimation" to the bike.
//
// gameEnd: the controller of the finish camera (PlayerBikes_Class.GameEndAnim): "Idle", and on
// the trigger "GameEnd" a slow orbit round the bike, looking at it, for as long as it is shown.

#include "platform/anim/AnimatorController.h"
#include "platform/math/Vec3.h"

namespace dg {

class BikeAnimations {
 public:
  static constexpr float kFlipLength = 1.6f;
  static constexpr float kOrbitLength = 8.0f;

  // bodyRest: the visible body's local position; pivot: the bike's middle in the body's frame.
  static AnimatorControllerPtr flip(const Vec3& bodyRest, const Vec3& pivot);
  static AnimatorControllerPtr gameEnd(float radius, float height);
};

}  // namespace dg
