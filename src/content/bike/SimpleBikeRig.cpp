/*
 * Builds a plain bike out of empty nodes, colliders and a light, with no meshes: the skeleton that
 * riding code needs. buildSimpleBikeRig lays out the nodes from the wheelbase and wheel radius and
 * stores each in the returned BikeModel, then seats two riders through buildRider. The root lies
 * midway between the axles at axle height, with x to the right, y up and z forward. Positions are
 * local to the parent, so a parent must exist before its children.
 */
#include "content/bike/SimpleBikeRig.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"

namespace dg {

namespace {

// Creates an empty node under the parent; the position is in the parent's space, not the world's.
Node& child(Scene& scene, Node& parent, const std::string& name, const Vec3& at) {
  SceneObject& o = scene.createObject(name, &parent);
  o.node().setLocalPosition(at);
  return o.node();
}

// One loose part of the ragdoll: kinematic and without collision until thrown off.
void ragdollPart(Scene& scene, Node& rider, const std::string& name, const Vec3& at, float radius,
                 float height, float mass) {
  Node& part = child(scene, rider, name, at);
  // A capsule's two round ends already take up 2 * radius, so a shorter part becomes a ball. The
  // torso (0.6 against 0.32) gets a capsule; the head, with height 0, gets a ball.
  if (height > 2.0f * radius) {
    part.object().addComponent<CapsuleCollider>(radius, height);
  } else {
    part.object().addComponent<SphereCollider>(radius);
  }
  auto& body = part.object().addComponent<Rigidbody>();
  body.setMass(mass);
  body.setKinematic(true);
}

// A minimal controller whose one state is Ride. The stunt triggers exist so that they can be set
// by name, but no state or transition here answers them.
std::shared_ptr<const AnimatorController> riderController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"speed"}, {"right"}};
  for (const char* trigger : {"Stunt1", "Stunt2", "Stunt3"}) {
    c->parameters.push_back({trigger, ParameterType::Trigger});
  }
  c->states = {{"Ride", nullptr}};
  c->defaultState = "Ride";
  return c;
}

RiderModel buildRider(Scene& scene, Node& body, const std::string& name) {
  RiderModel rider;
  Node& root = child(scene, body, name, {0.0f, 0.75f, -0.15f});
  root.object().addComponent<Animator>().controller = riderController();
  // The six parts weigh 63 in all: torso 30, head 5, arms 4 each and legs 10 each. Left parts have
  // negative x.
  ragdollPart(scene, root, "Torso", {0.0f, 0.35f, 0.0f}, 0.16f, 0.6f, 30.0f);
  ragdollPart(scene, root, "Head", {0.0f, 0.8f, 0.05f}, 0.13f, 0.0f, 5.0f);
  ragdollPart(scene, root, "ArmLeft", {-0.22f, 0.4f, 0.25f}, 0.05f, 0.55f, 4.0f);
  ragdollPart(scene, root, "ArmRight", {0.22f, 0.4f, 0.25f}, 0.05f, 0.55f, 4.0f);
  ragdollPart(scene, root, "LegLeft", {-0.22f, -0.25f, 0.1f}, 0.07f, 0.8f, 10.0f);
  ragdollPart(scene, root, "LegRight", {0.22f, -0.25f, 0.1f}, 0.07f, 0.8f, 10.0f);
  Node& helmets = child(scene, root, "Helmets", {0.0f, 0.8f, 0.05f});
  Node& dummies = child(scene, root, "DummyHelmets", {0.0f, 0.8f, 0.05f});
  // Empty placeholder nodes; the same index in both holders stands for a matching pair.
  for (int i = 0; i < 3; ++i) {
    child(scene, helmets, "Helmet" + std::to_string(i), {});
    child(scene, dummies, "DummyHelmet" + std::to_string(i), {});
  }
  rider.figure = root.object();
  rider.helmetParent = helmets;
  rider.dummyHelmet = dummies;
  return rider;
}

}  // namespace

BikeModel buildSimpleBikeRig(Scene& scene, Node* parent, const std::string& name,
                             const SimpleBikeRigSize& size) {
  BikeModel m;
  SceneObject& root = scene.createObject(name, parent);
  m.root = root;
  // The axles sit at plus and minus half the wheelbase: 1.4 puts them at 0.7 and -0.7.
  const float half = size.wheelbase * 0.5f;
  Node& body = child(scene, root.node(), "MainBody", {});
  m.mainBody = body;
  m.bikeSteer = child(scene, body, "Handlebar", {0.0f, 0.75f, half - 0.2f});
  // A child of the root beside MainBody, so the axles and wheels stay put when the visible body is
  // moved or tilted.
  Node& suspension = child(scene, root.node(), "Suspension", {});
  m.axleFront = child(scene, suspension, "AxleFront", {0.0f, 0.0f, half});
  m.axleBack = child(scene, suspension, "AxleBack", {0.0f, 0.0f, -half});
  m.wheelFront = child(scene, *m.axleFront, "WheelFront", {});
  m.wheelBack = child(scene, *m.axleBack, "WheelBack", {});
  Node& views = child(scene, root.node(), "CameraViews", {});
  m.cameraViews = views;
  // View0 looks ahead from above the bike, View1 looks back at it from the front right, and View2
  // looks slightly down from behind.
  child(scene, views, "View0", {0.0f, 1.05f, 0.2f});
  child(scene, views, "View1", {0.6f, 0.8f, 1.6f}).setLocalEulerAngles({10.0f, 200.0f, 0.0f});
  child(scene, views, "View2", {0.0f, 1.6f, -3.2f}).setLocalEulerAngles({12.0f, 0.0f, 0.0f});
  m.soundParent = child(scene, root.node(), "Sounds", {});
  // One wheel radius below the rear axle, which is where the rear tyre meets the ground.
  m.effects = child(scene, root.node(), "Effects", {0.0f, -size.wheelRadius, -half});
  m.exhaust = child(scene, body, "Exhaust", {0.18f, 0.3f, -half + 0.1f});
  m.exhaust->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  Node& light = child(scene, body, "BrakeLight", {0.0f, 0.55f, -half - 0.05f});
  auto& brakeLight = light.object().addComponent<Light>();
  brakeLight.color = Color::red();
  // The light starts dark; braking has to raise the intensity.
  brakeLight.intensity = 0.0f;
  brakeLight.range = 3.0f;
  m.brakeLights.push_back(brakeLight);
  // Level with the front edge of the front tyre: for a wheelbase of 1.4 and a radius of 0.3, z is
  // 0.7 + 0.3 = 1.0.
  m.eventPoint = child(scene, body, "CrashProbe", {0.0f, 0.35f, half + size.wheelRadius});
  m.airProbe = child(scene, body, "AirProbe", {0.0f, -0.1f, 0.0f});
  // The grips hang from the body, not the handlebar node, so turning the handlebar does not move
  // them.
  m.rightHand = child(scene, body, "GripRight", {0.3f, 0.78f, half - 0.22f});
  m.leftHand = child(scene, body, "GripLeft", {-0.3f, 0.78f, half - 0.22f});
  m.rightFoot = child(scene, body, "PegRight", {0.2f, 0.1f, -0.05f});
  m.leftFoot = child(scene, body, "PegLeft", {-0.2f, 0.1f, -0.05f});
  // The figures sit straight under the visible body: the respawn re-seats them there.
  m.male = buildRider(scene, body, "RiderMale");
  // Shares the male figure's seat, and both are left active; showing just one is up to the caller.
  m.female = buildRider(scene, body, "RiderFemale");
  return m;
}

}  // namespace dg
