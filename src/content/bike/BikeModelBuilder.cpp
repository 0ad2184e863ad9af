/*
 * Assembles a player bike as a tree of scene objects: a root that carries the physics, the visible
 * body under it, and the steering, wheels and riders below that. The steps share one layout for
 * their positions and record what they make in a BuiltBike. Order matters: materials come before
 * the meshes that wear them, and the body before the riders, who are seated on the hand and foot
 * nodes it has stored. Some parts, such as the finish camera and the second rider, are built in
 * full and then switched off.
 */
#include "content/bike/BikeModelBuilder.h"

#include "content/bike/BikeAnimations.h"
#include "content/bike/BikeGeometry.h"
#include "content/bike/BikeLayout.h"
#include "content/data/BikeCatalog.h"
#include "content/parts/SceneParts.h"
#include "content/rider/RiderBuilder.h"
#include "content/rider/RiderLooks.h"
#include "content/textures/LiveryTextures.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace dg {

namespace {

struct Materials {
  MaterialPtr frame, livery, plastics, seat, metal, tyre, addOn, brakeLight;
};

// Needs at least one livery and one tyre, since the first texture of each list is put on the bike.
// The textures keep the order of their source lists, so one index serves both.
Materials materialsFor(const BikeSpec& bikeData, const BikeCatalog& catalog, BuiltBike& out) {
  for (const BikeSpec::Livery& l : bikeData.liveries) {
    out.liveryTextures.push_back(
        LiveryTextures::paint(bikeData.name + l.name, l.primary, l.secondary, l.pattern));
  }
  for (const BikeCatalog::Tyre& t : catalog.tyres)
    out.tyreTextures.push_back(LiveryTextures::tyre(t.name, t.tread, t.sidewall));
  Materials m;
  m.frame = makeMaterial(bikeData.name + "Frame", bikeData.look.frame);
  m.livery = makeMaterial(bikeData.name + "Livery", Color::white(), out.liveryTextures.front());
  m.plastics = makeMaterial(bikeData.name + "Plastics", bikeData.look.plastics);
  m.seat = makeMaterial(bikeData.name + "Seat", bikeData.look.seat);
  m.metal = makeMaterial(bikeData.name + "Metal", Color::rgb8(150, 150, 158));
  m.tyre = makeMaterial(bikeData.name + "Tyre", Color::white(), out.tyreTextures.front());
  m.addOn = makeMaterial(bikeData.name + "AddOn", Color::white());
  m.brakeLight =
      makeMaterial(bikeData.name + "BrakeLight", Color::rgb8(230, 20, 20), nullptr, Shading::Unlit);
  // These are the same material objects the meshes wear, so a texture set on one later shows on
  // the parts that share it.
  out.liveryMaterial = m.livery;
  out.tyreMaterial = m.tyre;
  out.addOnMaterial = m.addOn;
  return m;
}

// The axle node holds the place and the wheel sits on it without an offset, so the wheel can spin
// while the axle stays still. The rim hangs from the tyre's node and turns with it. Returns the
// wheel and hands the axle back through the last argument.
Node& wheel(Scene& scene, const char* axleName, const char* wheelName, Node& parent, const Vec3& at,
            float radius, const Materials& m, Ref<Node>& axle) {
  Node& a = parts::child(scene, axleName, parent, at).node();
  axle = a;
  SceneObject& w = parts::meshObject(scene, wheelName, a, BikeGeometry::tyre(radius), m.tyre);
  parts::meshObject(scene, "Rim", w.node(), BikeGeometry::rim(radius), m.metal);
  return w.node();
}

// The fork, front wheel and hand targets all hang from the steering node, so they follow the
// handlebar when it turns. The node itself belongs to the body, hence inBody for its own place and
// inSteer for what it carries.
void buildSteer(Scene& scene, Node& body, const BikeLayout& l, const Materials& m, BuiltBike& out) {
  Node& steer = parts::child(scene, "bikeSteer", body, l.inBody(l.steeringHead)).node();
  out.bikeSteer = steer;
  parts::meshObject(scene, "Fork", steer, BikeGeometry::fork(l), m.metal);
  parts::meshObject(scene, "FrontPlastics", steer, BikeGeometry::frontPlastics(l), m.plastics);
  parts::meshObject(scene, "Handlebar", steer, BikeGeometry::handlebar(l), m.metal);
  out.wheelFront = wheel(scene, "AxleFront", "wheelFront", steer, l.inSteer(l.frontAxle),
                         l.wheelRadius, m, out.axleFront);
  out.leftHand = parts::child(scene, "IK_LeftHand", steer, l.inSteer(l.leftGrip)).node();
  out.rightHand = parts::child(scene, "IK_RightHand", steer, l.inSteer(l.rightGrip)).node();
}

void buildBody(Scene& scene, Node& root, const BikeSpec& bikeData, const BikeLayout& l,
               const Materials& m, BuiltBike& out) {
  // BikeAnimations' flip tracks look for a node of this name, so renaming it here means renaming
  // it there.
  Node& body = parts::child(scene, "MainBody", root, l.mainBody).node();
  out.mainBody = body;
  parts::meshObject(scene, "Frame", body, BikeGeometry::frame(l, bikeData.look.exhaust), m.frame);
  parts::meshObject(scene, "Livery", body, BikeGeometry::livery(l), m.livery);
  parts::meshObject(scene, "Plastics", body, BikeGeometry::plastics(l), m.plastics);
  parts::meshObject(scene, "Seat", body, BikeGeometry::seat(l), m.seat);
  buildSteer(scene, body, l, m, out);
  out.wheelBack = wheel(scene, "AxleBack", "wheelBack", body, l.inBody(l.rearAxle), l.wheelRadius,
                        m, out.axleBack);
  // The foot targets hang from the body, not the steering, so turning the handlebar leaves the
  // feet on the pegs.
  out.leftFoot = parts::child(scene, "IK_LeftFoot", body, l.inBody(l.leftPeg)).node();
  out.rightFoot = parts::child(scene, "IK_RightFoot", body, l.inBody(l.rightPeg)).node();
  const Vec3 tail(0.0f, l.seatHeight - 0.07f,
                  l.rearAxle.z - 0.27f);  // under the end of the rear fender
  SceneObject& brake = parts::meshObject(scene, "BrakeLight", body, BikeGeometry::brakeLight(),
                                         m.brakeLight, l.inBody(tail));
  Light& light = brake.addComponent<Light>();
  light.type = LightType::Point;
  light.color = Color::rgb8(255, 30, 20);
  // Dark until the intensity is raised; the red mesh is unlit and keeps its colour either way.
  light.intensity = 0.0f;
  light.range = 4.0f;
  out.brakeLights.push_back(light);
}

void buildViews(Scene& scene, Node& root, const BikeLayout& l, BuiltBike& out) {
  out.soundParent = parts::child(scene, "BikeSoundParent", root, l.engine);
  out.soundParent->setActive(false);
  // The third child made under the root, after MainBody and BikeSoundParent, which gives it the
  // index 2 that BikeModel.h names. Create any new child of the root after this one.
  Node& views = parts::child(scene, "CameraViews", root).node();
  const struct {
    Vec3 eye, look;
  } poses[3] = {{{0.0f, 1.7f, -3.2f}, {0.0f, 0.9f, 1.5f}},
                {{0.0f, l.seatHeight + 0.78f, -0.05f}, {0.0f, l.seatHeight + 0.3f, 4.0f}},
                {{0.0f, 2.4f, -5.0f}, {0.0f, 0.8f, 2.0f}}};
  for (int i = 0; i < 3; ++i) {
    // Each view is given as an eye and a point to look at; the first looks along (0, -0.8, 4.7),
    // about 10 degrees down.
    const Quat aim = Quat::lookRotation(poses[i].look - poses[i].eye);
    out.cameraViews.push_back(
        parts::child(scene, "View" + std::to_string(i), views, poses[i].eye, aim).node());
  }
  // A pitch of 90 degrees points the probe's forward axis straight down.
  out.groundProbe =
      parts::child(scene, "GroundProbe", root, {0.0f, 0.6f, 0.0f}, Quat::euler(90.0f, 0.0f, 0.0f));
  // The front tyre ends one wheel radius ahead of its axle, so this starts 0.1 in front of it: z =
  // 1.13 for a wheelbase of 1.4 and a radius of 0.33.
  out.crashProbe =
      parts::child(scene, "CrashProbe", root, {0.0f, 0.7f, l.frontAxle.z + l.wheelRadius + 0.1f})
          .node();
  // The place matches the orbit's first key, so keep 4.0 and 1.6 the same here and in the gameEnd
  // call.
  SceneObject& finish = parts::child(scene, "GameEndCamera", root, {0.0f, 1.6f, 4.0f},
                                     Quat::euler(0.0f, 180.0f, 0.0f));
  finish.addComponent<Camera>().fieldOfView = 50.0f;
  Animator& orbit = finish.addComponent<Animator>();
  orbit.controller = BikeAnimations::gameEnd(4.0f, 1.6f);
  out.gameEndAnimator = orbit;
  finish.setActive(false);
}

void buildPhysics(SceneObject& root, const BikeSpec& bikeData, const BikeLayout& l,
                  BuiltBike& out) {
  root.setTag("Player");
  Rigidbody& body = root.addComponent<Rigidbody>();
  body.setMass(bikeData.mass);
  // While kinematic, the body isn't moved by forces or gravity.
  body.setKinematic(true);
  body.setInterpolation(RigidbodyInterpolation::Interpolate);
  out.body = body;
  // Narrow and low, between the rider's boots, so the seated rider's ragdoll parts never overlap
  // it (the physics layer cannot make the two ignore each other).
  const float bottom = l.rearAxle.y - 0.08f, top = l.rearAxle.y + 0.22f;
  // The box is 0.3 high whatever the wheel size: an axle at 0.38 gives 0.30 to 0.60, centred on
  // 0.45. It reaches 0.1 past each axle.
  out.chassis = root.addComponent<BoxCollider>(
      Vec3(BikeModelBuilder::kChassisWidth, top - bottom, l.wheelbase + 0.2f),
      Vec3(0.0f, (bottom + top) * 0.5f, 0.0f));
  Animator& flip = root.addComponent<Animator>();
  // The pivot is in the body's frame, whose origin is the rear contact point, so half a wheelbase
  // forward is the middle of the bike.
  flip.controller = BikeAnimations::flip(l.mainBody, Vec3(0.0f, 0.6f, l.wheelbase * 0.5f));
  flip.setEnabled(false);
  out.flipAnimator = flip;
}

// Reads the body, hand and foot nodes out of the result, so buildBody must have filled them in.
void seatRiders(Scene& scene, const BikeLayout& l, const BikeModelBuilder::Riders& riders,
                BuiltBike& out) {
  const RiderBuilder::Seat seat{*out.mainBody,  l.inBody(l.seat), *out.leftHand,
                                *out.rightHand, *out.leftFoot,    *out.rightFoot};
  out.male = RiderBuilder::onBike(scene, seat, riders.catalog, riders.looks, 0, out.addOnMaterial);
  out.female =
      RiderBuilder::onBike(scene, seat, riders.catalog, riders.looks, 1, out.addOnMaterial);
  out.female.root->setActive(false);
  // Both riders wear this one material, which holds a single texture, so it takes that of rider 0,
  // the one left active.
  out.addOnMaterial->mainTexture = riders.looks.riders[0].addOn->mainTexture;
}

}  // namespace

BuiltBike BikeModelBuilder::build(Scene& scene, Node* parent, const BikeSpec& bikeData,
                                  const BikeCatalog& catalog, const Riders* riders) {
  BuiltBike out;
  const BikeLayout l(bikeData);
  const Materials m = materialsFor(bikeData, catalog, out);
  SceneObject& root = scene.createObject(bikeData.name, parent);
  out.root = root;
  buildBody(scene, root.node(), bikeData, l, m, out);
  buildViews(scene, root.node(), l, out);
  buildPhysics(root, bikeData, l, out);
  const float exhaustY = l.seatHeight - 0.1f, tailZ = l.rearAxle.z;
  out.effects = BikeEffects::build(scene, root.node(), {0.0f, 0.1f, tailZ},
                                   {-0.17f, exhaustY, tailZ}, {0.17f, exhaustY, tailZ});
  out.wheelDust = BikeEffects::wheelDust();
  // Without riders the bike is complete but empty: male and female stay as they were and the
  // add-on material keeps no texture.
  if (riders) seatRiders(scene, l, *riders, out);
  return out;
}

}  // namespace dg
