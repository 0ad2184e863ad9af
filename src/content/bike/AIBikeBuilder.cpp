#include "content/bike/AIBikeBuilder.h"

#include <array>

#include "content/bike/AIBikeFarModel.h"
#include "content/bike/AIBikeModel.h"
#include "content/bike/NearCameraFade.h"
#include "content/data/BikeCatalog.h"
#include "content/parts/SceneParts.h"
#include "content/textures/LiveryTextures.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LodGroup.h"
#include "state/Constants.h"

namespace dg {

namespace {

using Paint = AIBikeModel::Paint;

// The solid box other bikes meet, the same for every model: the start grids and the
// autopilot's passing are laid out for it.
constexpr Vec3 kChassisSize{0.5f, 1.2f, 1.85f};
constexpr Vec3 kChassisCentre{0.0f, 0.89f, 0.0f};

constexpr LiveryPattern kPatterns[] = {LiveryPattern::Stripes, LiveryPattern::Chevron,
                                       LiveryPattern::Split, LiveryPattern::Flames};
const Color kSkins[] = {Color::rgb8(233, 192, 160), Color::rgb8(198, 142, 102),
                        Color::rgb8(141, 94, 62), Color::rgb8(246, 214, 190)};

// The rider's own paints: livery and plastics in its colours, a suit and helmet of its own,
// the bike's frame colour and the riders' dark boots and seat.
std::array<MaterialPtr, AIBikeModel::kPaints> paintsOf(const BikeCatalog::AIBike& rider,
                                                       const BikeSpec& bike, int index) {
  const std::string& n = rider.name;
  const LiveryPattern pattern = kPatterns[static_cast<size_t>(index) % std::size(kPatterns)];
  const LiveryPattern suit = kPatterns[static_cast<size_t>(index + 1) % std::size(kPatterns)];
  std::array<MaterialPtr, AIBikeModel::kPaints> p;
  p[Paint::Frame] = makeMaterial("AI" + n + "Frame", bike.look.frame);
  p[Paint::Livery] =
      makeMaterial("AI" + n + "Livery", Color::white(),
                   LiveryTextures::paint("AI" + n, rider.primary, rider.secondary, pattern));
  p[Paint::Plastics] = makeMaterial("AI" + n + "Plastics", rider.primary);
  p[Paint::Seat] = makeMaterial("AI" + n + "Seat", Color::rgb8(28, 28, 30));
  p[Paint::Metal] = makeMaterial("AI" + n + "Metal", Color::rgb8(150, 150, 158));
  p[Paint::Suit] =
      makeMaterial("AI" + n + "Suit", Color::white(),
                   LiveryTextures::paint("AI" + n + "Suit", rider.secondary, rider.primary, suit));
  p[Paint::AddOn] =
      makeMaterial("AI" + n + "AddOn", Color::white(),
                   LiveryTextures::decal("AI" + n + "AddOn", rider.primary, rider.secondary));
  p[Paint::Skin] = makeMaterial("AI" + n + "Skin", kSkins[static_cast<size_t>(index) % 4]);
  p[Paint::Gear] = makeMaterial("AI" + n + "Gear", Color::rgb8(30, 30, 34));
  p[Paint::Shell] = makeMaterial("AI" + n + "Helmet", Color::white(),
                                 LiveryTextures::paint("AI" + n + "Helmet", rider.primary,
                                                       rider.secondary, LiveryPattern::Stripes));
  p[Paint::Visor] = makeMaterial("AI" + n + "Visor", Color::rgb8(40, 44, 52));
  return p;
}

Node& visualWheel(Scene& scene, const char* name, Node& root, const AIBikeModel& model,
                  const Vec3& axle, const MaterialPtr& tyre, const MaterialPtr& rim) {
  SceneObject& wheel = parts::meshObject(scene, name, root, model.tyre, tyre, axle);
  parts::meshObject(scene, "Rim", wheel.node(), model.rim, rim);
  return wheel.node();
}

// The far model's colours: each plain paint's own, and for the painted pictures their base
// colour with a quarter of their pattern's, about what the picture looks like from afar.
AIBikeFarModel::Colours farColours(const std::array<MaterialPtr, AIBikeModel::kPaints>& paints,
                                   const BikeCatalog::AIBike& rider, const Color& tyre) {
  constexpr float kPatternShare = 0.25f;
  const Color primaryLook = lerp(rider.primary, rider.secondary, kPatternShare);
  AIBikeFarModel::Colours c;
  for (size_t p = 0; p < paints.size(); ++p) c[p] = paints[p]->color;
  c[Paint::Livery] = c[Paint::AddOn] = c[Paint::Shell] = primaryLook;
  c[Paint::Suit] = lerp(rider.secondary, rider.primary, kPatternShare);
  c[AIBikeFarModel::kTyre] = tyre;
  return c;
}

// Beyond AIBikeFarModel::kFarFrom the rider draws as its far model; the bike, wheels and
// figure stay as they are nearer. Only a run that draws needs one.
void addFarModel(Scene& scene, SceneObject& root, const AIBikeModel& model,
                 const AIBikeFarModel::Colours& colours) {
  if (Engine::current().application().headless()) return;
  LodGroup& group = root.addComponent<LodGroup>();
  group.assign(root.node(), 0);
  const std::string name = root.name() + "_Far";
  const MaterialPtr material = makeMaterial(name, Color::white());
  SceneObject& far = parts::meshObject(scene, "FarModel", root.node(),
                                       AIBikeFarModel::build(model, colours, name), material);
  group.assign(far.node(), group.addLevel(AIBikeFarModel::kFarFrom));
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
  const BikeCatalog::AIBike& riderData = catalog.aiBikes.at(static_cast<size_t>(index));
  // A catalogue without player bikes (a test's) rides the default bike's shape.
  static const BikeSpec kDefaultBike;
  const BikeSpec& bike = catalog.bikes.empty()
                             ? kDefaultBike
                             : catalog.bikes[static_cast<size_t>(index) % catalog.bikes.size()];
  const bool female = index % 2 == 1;
  const AIBikeModel& model = AIBikeModel::of(scene, bike, female, kRiderHeight);
  const std::array<MaterialPtr, AIBikeModel::kPaints> paints = paintsOf(riderData, bike, index);
  BuiltAIBike out;
  SceneObject& root = scene.createObject("AIBike_" + riderData.name, parent);
  root.setTag(std::string(Constants::AITag));
  out.root = root;
  SceneObject& body = parts::child(scene, "Body", root.node());
  for (const AIBikeModel::Part& part : model.parts) {
    parts::meshObject(scene, "Part", body.node(), part.mesh,
                      paints[static_cast<size_t>(part.paint)]);
  }
  out.rider = body.node();
  const BikeCatalog::Tyre& tyreSpec = catalog.tyres.front();
  const MaterialPtr tyre = makeMaterial(
      "AITyre", Color::white(), LiveryTextures::tyre("AITyre", tyreSpec.tread, tyreSpec.sidewall));
  const MaterialPtr& rim = paints[Paint::Metal];
  out.frontWheel =
      visualWheel(scene, "Visual_Wheel_Front", root.node(), model, model.frontAxle, tyre, rim);
  out.rearWheel =
      visualWheel(scene, "Visual_Wheel_Rear", root.node(), model, model.rearAxle, tyre, rim);
  addFarModel(scene, root, model, farColours(paints, riderData, tyreSpec.sidewall));
  Rigidbody& rigidbody = root.addComponent<Rigidbody>();
  rigidbody.setMass(kMass);
  rigidbody.setKinematic(true);
  out.body = rigidbody;
  root.addComponent<BoxCollider>(kChassisSize, kChassisCentre);
  out.agent = addAgent(root);
  NearCameraFade& fade = root.addComponent<NearCameraFade>();
  fade.materials.assign(paints.begin(), paints.end());
  fade.materials.push_back(tyre);
  return out;
}

}  // namespace dg
