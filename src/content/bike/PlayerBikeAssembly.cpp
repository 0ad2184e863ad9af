/*
 * Adds the riding components to a finished bike model and returns the record that points to them.
 * buildPlayerBike makes the model with its riders and passes it to assemblePlayerBike, which adds
 * the controller, the rear wheel sensor, the rider animations, the position manager and the mover
 * in turn. The controller comes first because the rider animations take their crash sound from it
 * and the record refers to it. A construction scope is held throughout, so the components can be
 * filled in before the bike wakes.
 */
#include "content/bike/PlayerBikeAssembly.h"

#include <string>

#include "content/bike/BikeModelBuilder.h"
#include "content/bike/BikeSoundClips.h"
#include "content/data/GameData.h"
#include "content/rider/RiderLooks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/SimpleMover.h"
#include "riding/WheelColisionDetector.h"
#include "state/Constants.h"

namespace dg {

namespace {

AudioSource& sound(Scene& scene, Node& parent, const std::string& name, AudioClipPtr clip,
                   bool loop, float volume) {
  SceneObject& o = scene.createObject(name, &parent);
  auto& source = o.addComponent<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.volume = volume;
  // A looping source starts by itself when it wakes and a one-shot waits to be played; addSounds
  // undoes this for the nitro loops.
  source.playOnAwake = loop;
  source.spatialBlend = 1.0f;
  return source;
}

ParticleEffect& spray(Scene& scene, Node& parent, const std::string& name, Color colour,
                      bool shown) {
  SceneObject& o = scene.createObject(name, &parent);
  // Half a turn about the up axis faces the effect to the bike's rear.
  o.node().setLocalEulerAngles({-30.0f, 180.0f, 0.0f});
  auto& effect = o.addComponent<ParticleEffect>();
  effect.startColor = colour;
  effect.emissionRate = 40.0f;
  effect.startLifetime = 0.6f;
  effect.gravityModifier = 0.5f;
  effect.playOnAwake = false;
  o.setActive(shown);
  return effect;
}

// The three engine loops all start on waking, but only idle is audible at first: low and high run
// at volume 0, so they can be brought in by volume alone without restarting a clip.
void addSounds(Scene& scene, Node& parent, BikeControl& bike) {
  const BikeSoundClips& c = BikeSoundClips::shared();
  BikeControl::BikeSounds& s = bike.bikeSounds;
  s.IdleEngine = sound(scene, parent, "IdleEngine", c.idle, true, 1.0f);
  s.LowEngine = sound(scene, parent, "LowEngine", c.low, true, 0.0f);
  s.HighEngine = sound(scene, parent, "HighEngine", c.high, true, 0.0f);
  s.lowCrash = sound(scene, parent, "lowCrash", c.crash, false, 1.0f);
  s.nitro = sound(scene, parent, "nitro", c.nitro, true, 0.0f);
  s.NOSSound1 = sound(scene, parent, "NOSSound1", c.nitro, true, 0.0f);
  s.NOSSound2 = sound(scene, parent, "NOSSound2", c.nitro, true, 0.0f);
  s.NOSSound3 = sound(scene, parent, "NOSSound3", c.nitro, true, 0.0f);
  // sound() set these to start on waking because they loop. They must wait for the nitro instead,
  // so the flag is cleared here, before the bike wakes. The list dereferences all four references,
  // so it has to follow their assignment.
  for (AudioSource* nitro : {&*s.nitro, &*s.NOSSound1, &*s.NOSSound2, &*s.NOSSound3}) {
    nitro->playOnAwake = false;
  }
  s.switchGear = sound(scene, parent, "switchGear", c.gear, false, 0.6f);
}

// The level's ground effects (dust, grass, snow), switched by the rider behaviour by level.
void addGroundEffects(Scene& scene, const BuiltBike& m, BikeControl& bike) {
  const Color dust[] = {Color::rgb8(170, 140, 100), Color::rgb8(120, 150, 90),
                        Color::rgb8(230, 235, 245)};
  for (int i = 0; i < 3; ++i) {
    ParticleEffect& effect =
        spray(scene, m.root->node(), "GroundEffect" + std::to_string(i), dust[i], false);
    // The effects take slots 2, 3 and 4 (dust, grass, snow); slots 0 and 1 are left as they are.
    bike.Particle[static_cast<size_t>(2 + i)] = effect.object();
  }
}

void takeEffects(const BuiltBike& m, BikeControl& bike) {
  bike.Mud = m.effects.mud;
  bike.DefaultSmoke = m.effects.smoke;
  bike.BrownDirt = m.effects.dirt;
  bike.bikeParticles.shiftParticle1 = m.effects.flameLeft;
  bike.bikeParticles.shiftParticle2 = m.effects.flameRight;
  bike.bikeParticles.brakeParticlePrefab = m.wheelDust;
}

// Gives one row per surface in the given order. Rows differ in their surface data only, since they
// all share the same skid and roll clips.
std::vector<BikeControl::HitGround> surfaceTable(
    const std::vector<BikeCatalog::Surface>& surfaces) {
  const BikeSoundClips& c = BikeSoundClips::shared();
  std::vector<BikeControl::HitGround> table;
  for (const BikeCatalog::Surface& s : surfaces) table.push_back({s, c.skid, c.roll});
  return table;
}

BikeControl& addController(Scene& scene, const BuiltBike& m, const BikeSpec& bikeData,
                           const std::vector<BikeCatalog::Surface>& surfaces) {
  auto& bike = m.root->addComponent<BikeControl>();
  bike.controlMode = ControlMode::touch;
  bike.activeControl = true;
  // Assigns only the BikeTuning part of the setting. The surface table and the scene references
  // are outside that part and are filled in separately below.
  static_cast<BikeTuning&>(bike.bikeSetting) = bikeData.setting;
  bike.bikeWheels.setting = bikeData.wheels;
  bike.bikeSetting.hitGround = surfaceTable(surfaces);
  bike.bikeSetting.MainBody = m.mainBody;
  bike.bikeSetting.bikeSteer = m.bikeSteer;
  bike.bikeSetting.cameraSwitchView = m.cameraViews;
  // The order is front wheel, back wheel, front axle, back axle. All four have the same type, so a
  // swap would compile unnoticed.
  bike.bikeWheels.wheels = {m.wheelFront, m.wheelBack, m.axleFront, m.axleBack};
  bike.bikeLights.brakeLights = m.brakeLights;
  bike.RaycastObj = m.groundProbe;
  bike.BikeSoundParent = m.soundParent;
  // Has to run before addRiderAnimation, which copies lowCrash out of the bike's sounds.
  addSounds(scene, m.soundParent->node(), bike);
  takeEffects(m, bike);
  addGroundEffects(scene, m, bike);
  return bike;
}

void addRiderAnimation(const BuiltBike& m, const BuiltRider& rider, BikeControl& bike) {
  // A model built without riders has empty figures; they are skipped, and the bike still
  // assembles.
  if (!rider.root) return;
  auto& animation = rider.root->addComponent<BikeAnimation>();
  animation.myBike = m.root->node();
  animation.player = rider.root->node();
  animation.eventPoint = m.crashProbe;
  animation.crashSound = bike.bikeSounds.lowCrash;
  // Right comes before left here, the reverse of the order in which BuiltBike declares these
  // nodes.
  animation.IKPoints = {m.rightHand, m.leftHand, m.rightFoot, m.leftFoot};
  animation.ikActive = true;
}

// The rear wheel's surface sensor: a ball around the wheel reaching a little below its tyre,
// so it touches the surface volumes it rolls on and leaves them in the air. It feels volumes
// only (the solid ground under them would cost a contact test every step), and its contacts
// are its own: the bike's behaviours meet mud, hurdles and route points with the chassis.
void addRearWheelSensor(Scene& scene, const BuiltBike& m, const BikeSpec& bikeData) {
  constexpr float kReachBelowTyre = 0.2f;
  Node& root = m.root->node();
  SceneObject& sensor = scene.createObject("RearWheelSurface", &root);
  // The wheel sits deeper in the tree, under MainBody and its axle, so its world position is
  // converted to the root's space. As a child of the root, the sensor does not follow the visible
  // body's lean.
  sensor.node().setLocalPosition(root.inverseTransformPoint(m.wheelBack->position()));
  // For a wheel radius of 0.3 the ball has radius 0.5 and, being centred on the wheel, ends 0.2
  // below the tyre.
  auto& ball = sensor.addComponent<SphereCollider>(bikeData.wheels.Radius + kReachBelowTyre);
  ball.setTrigger(true);
  ball.setMeetsSolids(false);
  ball.setReportsToBody(false);
  sensor.addComponent<WheelColisionDetector>();
}

}  // namespace

PlayerBikes_Class assemblePlayerBike(Scene& scene, const BuiltBike& m, const BikeSpec& bikeData,
                                     const std::vector<BikeCatalog::Surface>& surfaces) {
  // Opened here as well as in buildPlayerBike, because this function can also be called directly
  // with a model built elsewhere.
  Scene::ConstructionScope building(scene);
  Rigidbody& body = *m.body;
  body.setContinuousCollision(true);
  // Riding, the body never rolls (the visible body leans instead); a crash releases this.
  body.setConstraints(RigidbodyConstraints::FreezeRotationZ);
  BikeControl& bike = addController(scene, m, bikeData, surfaces);
  addRearWheelSensor(scene, m, bikeData);
  addRiderAnimation(m, m.male, bike);
  addRiderAnimation(m, m.female, bike);
  auto& positions = m.root->addComponent<BikePosManager>();
  positions.Player_Transform = m.root->node();
  m.root->addComponent<SimpleMover>().rb = body;

  PlayerBikes_Class record;
  // Fills the model's share of the record; the two scripts added above are not known to the model
  // and are set by hand below.
  m.fillRecord(record);
  record.BikeControllerScript_REF = bike;
  record.BikePosManagerScript_PlayerREF = positions;
  return record;
}

PlayerBikes_Class buildPlayerBike(Scene& scene, Node* parent, const BikeSpec& bikeData,
                                  const GameData& data) {
  // Opened before the model is built, so that model and riding components wake together, fully
  // wired.
  Scene::ConstructionScope building(scene);
  const RiderLooks looks = RiderLooks::create(data.riders);
  // Holds references to the rider data and to the local looks, so both must live until build()
  // returns.
  const BikeModelBuilder::Riders riders{data.riders, looks};
  const BuiltBike model = BikeModelBuilder::build(scene, parent, bikeData, data.bikes, &riders);
  return assemblePlayerBike(scene, model, bikeData, data.bikes.surfaces);
}

}  // namespace dg
