/*
 * Works out where the parts of a jump or flip go and creates them as children of one parent.
 * jumpSite ties it together: it sets the trigger at the lip, raises both ends of the flight, asks
 * flightTop for the point between them and has cameraBeside place the camera. flightRun stands
 * apart and gives the distance a ramp throws the bike.
 */
#include "content/parts/SetPieceLayout.h"

#include <cmath>

#include "content/parts/SceneParts.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"

namespace dg::setpieces {

namespace {

constexpr float kTriggerDepth = 2.0f;
// The parabola starts a little above the lip so the wheels clear it as the flight begins.
constexpr float kAboveSurface = 0.3f;
constexpr float kCameraSide = 14.0f;
constexpr float kCameraHeight = 5.0f;
constexpr float kFlipCameraSide = 8.0f;
constexpr float kFlipLift = 1.5f;  // about half the height the flip clip lifts the bike

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

Ref<SceneObject> lipTrigger(Scene& scene, const std::string& name, Node& parent, const Vec3& lip,
                            const Quat& rotation, float width) {
  // Backing off by half the depth, 1 m, brings the box's far face onto the lip.
  const Vec3 at = lip - rotation * Vec3::forward() * (kTriggerDepth * 0.5f);
  return parts::triggerBox(scene, name, parent, at, rotation, {width, 6.0f, kTriggerDepth},
                           "Untagged");
}

// Splits the launch speed along the slope, then multiplies the level part by the time until the
// body has dropped to the foot. A slope 12 long and 5 high gives up = 8.46 and along = 20.31,
// about 2.19 s in the air and 44.5 m. A flat slope gives 0; height must not be negative, or the
// root may be taken of a negative number.
float flightRun(float length, float height) {
  constexpr float kGravity = 9.81f;
  const float angle = std::atan2(height, length);
  const float up = kDesignSpeed * std::sin(angle), along = kDesignSpeed * std::cos(angle);
  return along * (up + std::sqrt(up * up + 2.0f * kGravity * height)) / kGravity;
}

Vec3 flightTop(const Vec3& start, const Vec3& end, float launchSlope) {
  const float run = flat(end - start).magnitude();
  // Solves the arch for k so that it meets the end point. With a run of 40, a drop of 3 and a
  // slope of 0.5, k = 23 / 1600, and the middle lies 10 - 5.75 = 4.25 above the start. The floor
  // on the divisor keeps a run of zero from dividing by zero.
  const float k = (start.y - end.y + launchSlope * run) / std::fmax(run * run, 1e-4f);
  const float half = run * 0.5f;
  const Vec3 across = flat(start + (end - start) * 0.5f);
  return {across.x, start.y + launchSlope * half - k * half * half, across.z};
}

Ref<Node> cameraBeside(Scene& scene, Node& parent, const Vec3& middle, const Vec3& forward,
                       float side, float height) {
  // Forward along +Z gives -X as left. A vertical forward has no level part and so no left side;
  // callers must pass one that has.
  const Vec3 left = cross(flat(forward), Vec3::up()).normalized();
  const Vec3 at = middle + left * side + Vec3(0.0f, height, 0.0f);
  return parts::child(scene, "FixedCamPos", parent, at, Quat::lookRotation(middle - at)).node();
}

SetPieceSite jumpSite(Scene& scene, Node& parent, const Vec3& lip, const Vec3& landing,
                      const Quat& rotation, float width, float launchSlope, SetPiece kind) {
  SetPieceSite site;
  site.kind = kind;
  site.trigger = lipTrigger(scene, "JumpTrigger", parent, lip, rotation, width);
  // Only the flight's ends are raised; the trigger above and the camera below work from the bare
  // lip and landing.
  const Vec3 start = lip + Vec3(0.0f, kAboveSurface, 0.0f);
  const Vec3 end = landing + Vec3(0.0f, kAboveSurface, 0.0f);
  site.startPosition = parts::child(scene, "JumpStartpos", parent, start, rotation).node();
  site.topPosition =
      parts::child(scene, "JumpTop", parent, flightTop(start, end, launchSlope), rotation).node();
  site.landingPosition = parts::child(scene, "LandingPos", parent, end, rotation).node();
  // A flip turns over the lip; a flight is watched from beside its middle.
  const Vec3 forward = rotation * Vec3::forward();
  const bool flip = kind == SetPiece::Flip;
  const Vec3 watched = flip ? lip + Vec3(0.0f, kFlipLift, 0.0f) : (lip + landing) * 0.5f;
  // Half the width is added so that the distance counts from the ramp's edge: a ramp 6 wide puts
  // the camera 17 m from the middle line for a flight and 11 m for a flip.
  site.cameraPosition =
      cameraBeside(scene, parent, watched, forward,
                   (flip ? kFlipCameraSide : kCameraSide) + width * 0.5f, kCameraHeight);
  return site;
}

}  // namespace dg::setpieces
