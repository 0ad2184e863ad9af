/*
 * Finds the road short of a jump with a downward ray, and places the touch bike there through a
 * marker object that stays in the scene.
 */
#include "support/TouchBikeApproach.h"

#include <stdexcept>

#include "freeride/FreeModeHandler.h"
#include "freeride/FreeRideBikeStyle.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace dg::testing {

namespace {

// How high above the road the bike is put down, so its tyres settle onto it.
constexpr float kDropHeight = 0.3f;
// The ray starts this far above the jump's height and is twice as long, so it finds road from 30
// above to 30 below it.
constexpr float kProbeHeight = 30.0f;

}  // namespace

Node& putTouchBikeBeforeJump(FreeModeHandler& handler, const std::string& jump, float before) {
  Scene& scene = handler.scene();
  SceneObject* ramp = scene.find(jump);
  if (!ramp || !handler.BikeStyle) throw std::runtime_error("no " + jump + " or no touch bike");
  Node& over = ramp->node();
  Vec3 at = over.position() - over.forward() * before;
  RaycastHit hit;
  if (!scene.system<PhysicsWorld>().raycast(at + Vec3(0.0f, kProbeHeight, 0.0f), Vec3::down(), hit,
                                            kProbeHeight * 2.0f))
    throw std::runtime_error("no road before " + jump);
  // Only the height comes from the hit; the jump's own height says nothing about the road before
  // it.
  at.y = hit.point.y + kDropHeight;
  Node& spot = scene.createObject("Approach to " + jump).node();
  spot.setPositionAndRotation(at, over.rotation());
  handler.BikeStyle->placeTouchBike(spot);
  return over;
}

}  // namespace dg::testing
