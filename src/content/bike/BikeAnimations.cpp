/*
 * Writes animation clips key by key in code and wraps them in controllers that start in an Idle
 * state without a clip. The flips move the visible body and return to Idle without a further
 * trigger, while the finish orbit loops and has no transition out. Keys are spread evenly over a
 * clip, and the last one repeats the first pose a full turn later.
 */
#include "content/bike/BikeAnimations.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/math/MathUtil.h"
#include "platform/math/Quat.h"

namespace dg {

namespace {

// Eight steps of 45 degrees, 0.2 s apart over the 1.6 s clip.
constexpr int kFlipKeys = 9;
constexpr float kFlipLift = 2.2f;

// One turn of the visible body about the pivot along an axis, keyed so the pivot stays put
// while the whole body rises and falls.
AnimationClipPtr turnAbout(const std::string& name, const Vec3& rest, const Vec3& pivot,
                           const Vec3& eulerPerTurn) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = BikeAnimations::kFlipLength;
  AnimationTrack position{"MainBody", AnimatedProperty::LocalPosition, {}};
  AnimationTrack turn{"MainBody", AnimatedProperty::LocalEulerAngles, {}};
  for (int k = 0; k < kFlipKeys; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(kFlipKeys - 1);
    const Vec3 euler = eulerPerTurn * f;
    const Vec3 lift(0.0f, kFlipLift * std::sin(f * math::kPi), 0.0f);
    // A point p of the body lands at position + turn * p, so for the pivot the turn cancels out
    // and only the lift moves it. Half way through a back flip with pivot (0, 0.6, 0.7), the
    // turned pivot is (0, -0.6, -0.7), so the body shifts by (0, 1.2, 1.4) plus the 2.2 of lift.
    // At both ends the sum is the rest position.
    position.keys.push_back({clip->length * f, rest + pivot - Quat::euler(euler) * pivot + lift});
    turn.keys.push_back({clip->length * f, euler});
  }
  clip->tracks = {position, turn};
  clip->events = {{clip->length, "dissableMyFlipAnimation"}};
  return clip;
}

// The trigger and the state it leads to share one name, so both must be spelt alike in the
// controller.
AnimatorTransition onTrigger(const char* to) {
  return {"", to, {{to, ConditionMode::If, 0.0f}}, false, 1.0f};
}

}  // namespace

AnimatorControllerPtr BikeAnimations::flip(const Vec3& bodyRest, const Vec3& pivot) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Flip", ParameterType::Trigger}, {"Flip2", ParameterType::Trigger}};
  c->states = {{"Idle", nullptr},
               {"Flip", turnAbout("BackFlip", bodyRest, pivot, {-360.0f, 0.0f, 0.0f})},
               {"Flip2", turnAbout("BarrelRoll", bodyRest, pivot, {0.0f, 0.0f, 360.0f})}};
  c->defaultState = "Idle";
  c->transitions = {onTrigger("Flip"),
                    onTrigger("Flip2"),
                    {"Flip", "Idle", {}, true, 1.0f},
                    {"Flip2", "Idle", {}, true, 1.0f}};
  return c;
}

AnimatorControllerPtr BikeAnimations::gameEnd(float radius, float height) {
  auto orbit = std::make_shared<AnimationClip>();
  orbit->name = "GameEndOrbit";
  orbit->length = kOrbitLength;
  orbit->loop = true;
  AnimationTrack position{"", AnimatedProperty::LocalPosition, {}};
  AnimationTrack turn{"", AnimatedProperty::LocalEulerAngles, {}};
  constexpr int kKeys = 17;
  for (int k = 0; k < kKeys; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(kKeys - 1);
    const float yaw = 360.0f * f;  // position round the bike, starting in front of it
    const float a = yaw * math::kDegToRad;
    position.keys.push_back(
        {kOrbitLength * f, {radius * std::sin(a), height, radius * std::cos(a)}});
    // Aims at a point 0.8 above the ground: from height 1.6 at radius 4 that is about 11.3 degrees
    // down, the same for all keys.
    const float pitch = std::atan2(height - 0.8f, radius) * math::kRadToDeg;
    // Half a turn on from the position angle faces inward. The angle runs on from 180 to 540
    // without wrapping, so neighbouring keys stay 22.5 degrees apart.
    turn.keys.push_back({kOrbitLength * f, {pitch, yaw + 180.0f, 0.0f}});
  }
  orbit->tracks = {position, turn};
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"GameEnd", ParameterType::Trigger}};
  c->states = {{"Idle", nullptr}, {"Orbit", orbit}};
  c->defaultState = "Idle";
  c->transitions = {{"Idle", "Orbit", {{"GameEnd", ConditionMode::If, 0.0f}}, false, 1.0f}};
  return c;
}

}  // namespace dg
