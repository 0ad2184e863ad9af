/*
 * Builds the free ride's loose objects from code-made meshes and unlit materials: pickups with
 * their sparkles, the direction arrow and the fly-over camera. One index ties the pool together,
 * as a pickup's ID, its place in the pickup list and its sparkle's place in the sparkle list are
 * the same number, and a FreemodeManager constant picks which index is the diamond. Pickups, arrow
 * and camera are returned inactive and wait for other code to activate them, while the sparkles
 * are left active with playOnAwake off.
 */
#include "content/freeride/FreeModeProps.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "content/freeride/PickupSparkle.h"
#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "freeride/FreemodeManager.h"
#include "freeride/PickUpScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace dg::freemode {

namespace {

constexpr float kTriggerSide = 3.0f;  // metres: a bike passing within reach takes it
constexpr float kIntroCameraDepth = 6.0f;

// The cylinder's axis is vertical, so the quarter turn about X stands the coin on its edge with
// its faces along Z.
std::shared_ptr<const Mesh> coinMesh() {
  MeshBuilder b;
  b.append(shapes::cylinder(0.6f, 0.15f, 16), Mat4::rotation(Quat::euler(90.0f, 0.0f, 0.0f)));
  return b.build("Coin");
}

// So few divisions leave the sphere with a handful of flat facets, and the 1.4 stretch makes it
// 1.26 from centre to tip.
std::shared_ptr<const Mesh> diamondMesh() {
  MeshBuilder b;
  b.append(shapes::sphere(0.9f, 2, 4), Mat4::scaling({1.0f, 1.4f, 1.0f}));
  return b.build("Diamond");
}

ParticleEffect& sparkle(Scene& scene, Node& parent, int index, const Color& colour) {
  SceneObject& o = scene.createObject("PickupSparkle_" + std::to_string(index), &parent);
  o.node().setEulerAngles({-90.0f, 0.0f, 0.0f});
  ParticleEffect& effect = o.addComponent<ParticleEffect>();
  effect.playOnAwake = false;
  effect.emissionRate = 120.0f;
  effect.startLifetime = 0.6f;
  effect.startSpeed = 5.0f;
  effect.startSize = 0.25f;
  effect.coneAngle = 60.0f;
  effect.gravityModifier = 0.5f;
  effect.startColor = colour;
  o.addComponent<PickupSparkle>();
  return effect;
}

// Yaw and pitch (degrees) of a camera at `from` looking at `to`.
Vec3 lookAngles(const Vec3& from, const Vec3& to) {
  // Pitch is negated because a positive X turn tips the view down. For d = (10, -10, 0) flat is
  // 10, so the result is pitch 45, looking down, and yaw 90, towards +X.
  const Vec3 d = to - from;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  return {-std::atan2(d.y, flat) * math::kRadToDeg, std::atan2(d.x, d.z) * math::kRadToDeg, 0.0f};
}

}  // namespace

PickupPool buildPickups(Scene& scene, FreemodeManager& manager) {
  PickupPool pool;
  SceneObject& holder = scene.createObject("Picksups");
  // Sparkles hang under a holder of their own and not under their pickup, so deactivating a pickup
  // does not cut off its sparkle.
  SceneObject& sparkles = scene.createObject("PickupSparkles");
  const MaterialPtr gold = makeMaterial("Coin", Color::rgb8(250, 200, 40), nullptr, Shading::Unlit);
  const MaterialPtr blue =
      makeMaterial("Diamond", Color::rgb8(90, 200, 255), nullptr, Shading::Unlit);
  const auto coin = coinMesh(), diamond = diamondMesh();
  for (int i = 0; i < FreemodeManager::kPickups; ++i) {
    const bool isDiamond = i == FreemodeManager::kDiamond;
    char name[32];
    std::snprintf(name, sizeof name, "Pickup_%02d", i);
    SceneObject& o = parts::meshObject(scene, name, holder.node(), isDiamond ? diamond : coin,
                                       isDiamond ? blue : gold);
    o.getComponent<MeshRenderer>()->castShadows = false;
    o.addComponent<BoxCollider>(Vec3(kTriggerSide, kTriggerSide, kTriggerSide)).setTrigger(true);
    PickUpScript& pickup = o.addComponent<PickUpScript>();
    pickup.ID = i;
    pickup.FreemodeManager_Script = manager;
    o.setActive(false);
    pool.pickups.push_back(o.node());
    pool.sparkles.push_back(
        sparkle(scene, sparkles.node(), i, isDiamond ? blue->color : gold->color));
  }
  return pool;
}

SceneObject& buildArrow(Scene& scene, Node& bike) {
  MeshBuilder b;
  // Pointing along +Z, so turning the node to look at a point aims the tip at it.
  b.append(shapes::cone(0.16f, 0.55f, 8), Mat4::rotation(Quat::euler(90.0f, 0.0f, 0.0f)));
  b.append(shapes::box({0.1f, 0.06f, 0.4f}), Mat4::translation({0.0f, 0.0f, -0.2f}));
  const MaterialPtr paint =
      makeMaterial("DirectionArrow", Color::rgb8(90, 220, 255), nullptr, Shading::Unlit);
  SceneObject& arrow =
      parts::meshObject(scene, "ArrowPointer", bike, b.build("Arrow"), paint, {0.0f, 1.9f, 0.4f});
  arrow.getComponent<MeshRenderer>()->castShadows = false;
  arrow.setActive(false);
  return arrow;
}

SceneObject& buildIntroCamera(Scene& scene, const std::vector<BuiltOpenMap::Shot>& shots) {
  SceneObject& object = scene.createObject("FreeModeCutScene");
  Camera& camera = object.addComponent<Camera>();
  camera.depth = kIntroCameraDepth;
  camera.farClipPlane = 1500.0f;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Free Ride Fly-Over";
  // Needs at least one shot, since back() of an empty list is undefined. The last shot's time
  // becomes the clip's length, so the shots must be in time order.
  clip->length = shots.back().at;
  // The camera object has no parent, so the shots' world positions can serve as local keys.
  AnimationTrack position{"", AnimatedProperty::LocalPosition, {}};
  AnimationTrack angles{"", AnimatedProperty::LocalEulerAngles, {}};
  // Holds the previous key's yaw without wrapping it, so keys may pass 180. After 170, a shot at
  // -170 gives remainder(-340, 360) = 20 and is stored as 190; stored as -170 it would swing the
  // camera 340 degrees the other way.
  float lastYaw = 0.0f;
  for (const BuiltOpenMap::Shot& shot : shots) {
    Vec3 look = lookAngles(shot.position, shot.lookAt);
    // Turns the short way round between shots.
    if (!angles.keys.empty()) look.y = lastYaw + std::remainder(look.y - lastYaw, 360.0f);
    lastYaw = look.y;
    position.keys.push_back({shot.at, shot.position});
    angles.keys.push_back({shot.at, look});
  }
  clip->tracks = {position, angles};
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"FlyOver", clip, 1.0f}};
  controller->defaultState = "FlyOver";
  object.addComponent<Animator>().controller = controller;
  object.node().setPosition(shots.front().position);
  object.setActive(false);
  return object;
}

}  // namespace dg::freemode
