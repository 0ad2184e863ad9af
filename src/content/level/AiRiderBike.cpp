/*
 * Assembles a computer rider's bike from box meshes and joins the parts to the components that
 * move it. The root object comes first, with body, rider and wheels as its children; then physics
 * and navigation go on the root, and last the driver, which is handed the agent and both wheel
 * nodes made before it.
 */
#include "content/level/AiRiderBike.h"

#include <memory>

#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "pvp/AIMovementScript.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Agent settings: quick to reach speed, tight turns, a bike's width between riders, and no
// braking toward each route point: a rider takes the next point 5 m before reaching one, so
// it rides through them at speed.
constexpr float kAgentAcceleration = 12.0f;
constexpr float kAgentTurnRate = 240.0f;
constexpr float kAgentRadius = 0.6f;
constexpr float kAgentHeight = 1.6f;
constexpr float kRampRate = 2.0f;

// Makes a new mesh on each call, so a shape used twice is built once and its pointer passed on, as
// with the wheels.
std::shared_ptr<const Mesh> boxMesh(const Vec3& size) {
  return std::make_shared<const Mesh>(shapes::box(size));
}

const Color kLiveries[] = {{0.85f, 0.2f, 0.15f}, {0.15f, 0.45f, 0.85f}, {0.95f, 0.75f, 0.1f},
                           {0.2f, 0.7f, 0.3f},   {0.6f, 0.25f, 0.75f}, {0.95f, 0.5f, 0.1f},
                           {0.1f, 0.7f, 0.75f},  {0.9f, 0.9f, 0.9f},   {0.3f, 0.3f, 0.3f}};

Node& part(Scene& scene, const std::string& name, Node& parent, const Vec3& at,
           std::shared_ptr<const Mesh> mesh, MaterialPtr material) {
  return parts::meshObject(scene, name, parent, std::move(mesh), std::move(material), at).node();
}

}  // namespace

SceneObject& buildAiRiderBike(Scene& scene, Node& holder, int index, const AiRiderLook& look) {
  const bool stock = look.name.empty();
  const std::string name = stock ? "AIBike_" + std::to_string(index + 1) : look.name;
  SceneObject& bike = scene.createObject(name, &holder);
  bike.setTag(std::string(Constants::AITag));
  // The remainder wraps the index round the nine liveries: index 8 takes the last one and index 9
  // gives 9 % 9 = 0, the first again.
  const Color livery = stock ? kLiveries[static_cast<size_t>(index) % std::size(kLiveries)] : look.primary;
  const MaterialPtr paint = makeMaterial(name + " Paint", livery);
  const MaterialPtr suit = makeMaterial(name + " Suit", stock ? livery : look.secondary);
  const MaterialPtr rubber = makeMaterial("AI Tyre", {0.08f, 0.08f, 0.08f});
  const auto wheelMesh = boxMesh({0.12f, 0.62f, 0.62f});
  part(scene, "Body", bike.node(), {0, 0.75f, 0}, boxMesh({0.35f, 0.45f, 1.3f}), paint);
  part(scene, "Rider", bike.node(), {0, 1.35f, -0.1f}, boxMesh({0.4f, 0.7f, 0.3f}), suit);
  // Half of the 0.62 wheel is 0.31, so at this height both wheels just reach down to the level of
  // the bike's origin.
  Node& front = part(scene, "WheelFront", bike.node(), {0, 0.31f, 0.7f}, wheelMesh, rubber);
  Node& rear = part(scene, "WheelRear", bike.node(), {0, 0.31f, -0.7f}, wheelMesh, rubber);

  Rigidbody& body = bike.addComponent<Rigidbody>();
  // The agent moves the bike, so forces and gravity must not move it as well.
  body.setKinematic(true);
  body.setUseGravity(false);
  // Centred at 0.8 and 1.6 high, the box stands on the bike's origin level.
  bike.addComponent<BoxCollider>(Vec3{0.5f, 1.6f, 1.9f}, Vec3{0, 0.8f, 0});
  NavMeshAgent& agent = bike.addComponent<NavMeshAgent>();
  agent.setAcceleration(kAgentAcceleration);
  agent.setAngularSpeed(kAgentTurnRate);
  agent.setRadius(kAgentRadius);
  agent.setHeight(kAgentHeight);
  agent.setAutoBraking(false);

  AIMovementScript& driver = bike.addComponent<AIMovementScript>();
  driver.NVAgent = agent;
  driver.Visual_Wheel_Front = front;
  driver.Visual_Wheel_Rear = rear;
  driver.Speed_Multiplayer = kRampRate;
  // Showing the bike is not enough to make it ride: the driver has its own switch, separate from
  // the object's.
  driver.setEnabled(false);
  bike.setActive(false);
  return bike;
}

}  // namespace dg
