#include "content/bike/AIBikeBuilder.h"

#include "content/bike/BikeGeometry.h"
#include "content/data/BikeCatalog.h"
#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/textures/LiveryTextures.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kAxle = AIBikeBuilder::kWheelRadius + 0.05f;

std::shared_ptr<const Mesh> bodyMesh() {
  MeshBuilder b;
  b.append(shapes::box({0.3f, 0.3f, 0.9f}), Mat4::translation({0.0f, kAxle + 0.3f, 0.0f}));
  b.append(shapes::box({0.26f, 0.16f, 0.45f}), Mat4::translation({0.0f, kAxle + 0.52f, 0.2f}));
  b.append(shapes::box({0.2f, 0.05f, 0.6f}), Mat4::translation({0.0f, kAxle + 0.5f, -0.55f}));
  return b.build("AIBikeBody");
}

std::shared_ptr<const Mesh> riderMesh() {
  MeshBuilder b;
  b.append(shapes::box({0.36f, 0.5f, 0.24f}),
           Mat4::trs({0.0f, 0.35f, 0.05f}, Quat::euler(30.0f, 0.0f, 0.0f), Vec3::one()));
  for (float side : {-1.0f, 1.0f}) {
    b.append(shapes::cylinderBetween({side * 0.12f, 0.05f, -0.05f}, {side * 0.18f, -0.05f, 0.35f},
                                     0.07f));
    b.append(shapes::cylinderBetween({side * 0.18f, -0.05f, 0.35f}, {side * 0.17f, -0.45f, 0.2f},
                                     0.06f));
    b.append(
        shapes::cylinderBetween({side * 0.18f, 0.52f, 0.2f}, {side * 0.32f, 0.32f, 0.55f}, 0.045f));
  }
  return b.build("AIRider");
}

Node& visualWheel(Scene& scene, const char* name, Node& root, float z, const MaterialPtr& tyre,
                  const MaterialPtr& rim) {
  SceneObject& wheel = parts::meshObject(
      scene, name, root, BikeGeometry::tyre(AIBikeBuilder::kWheelRadius), tyre, {0.0f, kAxle, z});
  parts::meshObject(scene, "Rim", wheel.node(), BikeGeometry::rim(AIBikeBuilder::kWheelRadius),
                    rim);
  return wheel.node();
}

// The driver changes its destination before each route point and writes the speed every
// frame, so the agent must not brake for its destination and must turn fast.
NavMeshAgent& addAgent(SceneObject& root) {
  NavMeshAgent& agent = root.addComponent<NavMeshAgent>();
  agent.setRadius(0.6f);
  agent.setHeight(1.6f);
  agent.setAcceleration(AIBikeBuilder::kAcceleration);
  agent.setAngularSpeed(360.0f);
  agent.setAutoBraking(false);
  return agent;
}

}  // namespace

BuiltAIBike AIBikeBuilder::build(Scene& scene, Node* parent, const BikeCatalog& catalog,
                                 int index) {
  const BikeCatalog::AIBike& bikeData = catalog.aiBikes.at(static_cast<size_t>(index));
  const BikeCatalog::Tyre& tyreSpec = catalog.tyres.front();
  BuiltAIBike out;
  SceneObject& root = scene.createObject("AIBike_" + bikeData.name, parent);
  root.setTag(std::string(Constants::AITag));
  out.root = root;
  const MaterialPtr paint =
      makeMaterial("AI" + bikeData.name, Color::white(),
                   LiveryTextures::paint(bikeData.name, bikeData.primary, bikeData.secondary,
                                         LiveryPattern::Stripes));
  const MaterialPtr tyre = makeMaterial(
      "AITyre", Color::white(), LiveryTextures::tyre("AITyre", tyreSpec.tread, tyreSpec.sidewall));
  const MaterialPtr metal = makeMaterial("AIMetal", Color::rgb8(150, 150, 158));
  parts::meshObject(scene, "Body", root.node(), bodyMesh(), paint);
  out.frontWheel =
      visualWheel(scene, "Visual_Wheel_Front", root.node(), kWheelbase * 0.5f, tyre, metal);
  out.rearWheel =
      visualWheel(scene, "Visual_Wheel_Rear", root.node(), -kWheelbase * 0.5f, tyre, metal);
  SceneObject& rider = parts::meshObject(
      scene, "Rider", root.node(), riderMesh(),
      makeMaterial("AIRider" + bikeData.name, bikeData.secondary), {0.0f, kAxle + 0.62f, -0.15f});
  parts::meshObject(scene, "Helmet", rider.node(),
                    std::make_shared<const Mesh>(shapes::sphere(0.15f, 6, 8)), paint,
                    {0.0f, 0.75f, 0.25f});
  out.rider = rider.node();
  Rigidbody& body = root.addComponent<Rigidbody>();
  body.setMass(kMass);
  body.setKinematic(true);
  out.body = body;
  root.addComponent<BoxCollider>(Vec3(0.5f, 1.2f, kWheelbase + 0.4f),
                                 Vec3(0.0f, kAxle + 0.5f, 0.0f));
  out.agent = addAgent(root);
  return out;
}

}  // namespace dg
