#include "content/bike/PlayerBikeAssembly.h"

#include <string>

#include "content/bike/BikeSoundClips.h"
#include "content/bike/SimpleBikeRig.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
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
  source.playOnAwake = loop;
  source.spatialBlend = 1.0f;
  return source;
}

ParticleEffect& spray(Scene& scene, Node& parent, const std::string& name, Color colour,
                      bool shown) {
  SceneObject& o = scene.createObject(name, &parent);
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
  for (AudioSource* nitro : {&*s.nitro, &*s.NOSSound1, &*s.NOSSound2, &*s.NOSSound3}) {
    nitro->playOnAwake = false;
  }
  s.switchGear = sound(scene, parent, "switchGear", c.gear, false, 0.6f);
}

void addEffects(Scene& scene, const BikeModel& m, BikeControl& bike) {
  Node& at = *m.effects;
  bike.Mud = spray(scene, at, "Mud", Color::rgb8(92, 64, 40), false);
  bike.DefaultSmoke = spray(scene, at, "DefaultSmoke", Color::gray(), false);
  bike.BrownDirt = spray(scene, at, "BrownDirt", Color::rgb8(150, 110, 70), false);
  for (int i = 0; i < 3; ++i) {
    const Color dust[] = {Color::rgb8(170, 140, 100), Color::rgb8(120, 150, 90),
                          Color::rgb8(230, 235, 245)};
    bike.Particle[static_cast<size_t>(2 + i)] =
        spray(scene, at, "GroundEffect" + std::to_string(i), dust[i], false).object();
  }
  for (int i = 0; i < 2; ++i) {
    ParticleEffect& flame =
        spray(scene, *m.exhaust, "Flame" + std::to_string(i), Color::rgb8(120, 170, 255), true);
    flame.emissionRate = 0.0f;
    flame.startLifetime = 0.15f;
    flame.gravityModifier = 0.0f;
    flame.playOnAwake = true;
    (i == 0 ? bike.bikeParticles.shiftParticle1 : bike.bikeParticles.shiftParticle2) = flame;
  }
  bike.bikeParticles.brakeParticlePrefab = Prefab{"WheelParticle", [](SceneObject& o) {
                                                    auto& dust = o.addComponent<ParticleEffect>();
                                                    dust.playOnAwake = false;
                                                    dust.emissionRate = 30.0f;
                                                    dust.startLifetime = 0.8f;
                                                    dust.gravityModifier = 0.2f;
                                                  }};
}

std::vector<BikeControl::HitGround> surfaceTable(
    const std::vector<BikeCatalog::Surface>& surfaces) {
  const BikeSoundClips& c = BikeSoundClips::shared();
  std::vector<BikeControl::HitGround> table;
  for (const BikeCatalog::Surface& s : surfaces) {
    BikeControl::HitGround g;
    g.tag = s.tag;
    g.grounded = s.grounded;
    g.brakeSound = c.skid;
    g.groundSound = c.roll;
    g.brakeColor = s.brakeColor;
    table.push_back(g);
  }
  return table;
}

void copyTuning(const BikeSpec& spec, BikeControl& bike) {
  const BikeSpec::Setting& d = spec.setting;
  BikeControl::BikeSetting& s = bike.bikeSetting;
  s.maxWheelie = d.maxWheelie;
  s.speedWheelie = d.speedWheelie;
  s.slipBrake = d.slipBrake;
  s.springs = d.springs;
  s.dampers = d.dampers;
  s.bikePower = d.bikePower;
  s.shiftPower = d.shiftPower;
  s.brakePower = d.brakePower;
  s.shiftCentre = d.shiftCentre;
  s.maxSteerAngle = d.maxSteerAngle;
  s.maxTurn = d.maxTurn;
  s.shiftDownRPM = d.shiftDownRPM;
  s.shiftUpRPM = d.shiftUpRPM;
  s.idleRPM = d.idleRPM;
  s.stiffness = d.stiffness;
  s.automaticGear = d.automaticGear;
  s.gears.assign(d.gears.begin(), d.gears.end());
  s.LimitBackwardSpeed = d.LimitBackwardSpeed;
  s.LimitForwardSpeed = d.LimitForwardSpeed;
  bike.bikeWheels.setting = {spec.wheels.Radius, spec.wheels.Weight, spec.wheels.Distance};
}

BikeControl& addController(Scene& scene, const BikeModel& m, const BikeSpec& spec,
                           const std::vector<BikeCatalog::Surface>& surfaces) {
  auto& bike = m.root->addComponent<BikeControl>();
  bike.controlMode = ControlMode::touch;
  bike.activeControl = true;
  copyTuning(spec, bike);
  bike.bikeSetting.hitGround = surfaceTable(surfaces);
  bike.bikeSetting.MainBody = m.mainBody;
  bike.bikeSetting.bikeSteer = m.bikeSteer;
  for (Node* view : m.cameraViews->children()) bike.bikeSetting.cameraSwitchView.push_back(view);
  bike.bikeWheels.wheels = {m.wheelFront, m.wheelBack, m.axleFront, m.axleBack};
  bike.bikeLights.brakeLights = m.brakeLights;
  bike.RaycastObj = m.airProbe->object();
  bike.BikeSoundParent = m.soundParent->object();
  addSounds(scene, *m.soundParent, bike);
  addEffects(scene, m, bike);
  return bike;
}

void addRiderAnimation(const BikeModel& m, const RiderModel& rider) {
  auto& animation = rider.figure->addComponent<BikeAnimation>();
  animation.myBike = m.root->node();
  animation.player = rider.figure->node();
  animation.eventPoint = m.eventPoint;
  animation.crashSound = m.root->getComponent<BikeControl>()->bikeSounds.lowCrash;
  animation.IKPoints = {m.rightHand, m.leftHand, m.rightFoot, m.leftFoot};
  animation.ikActive = true;
}

// The chassis reaches down to just above where the ground is when the suspension is fully
// compressed (a wheel radius below the wheel nodes), so a bike that lands on its belly still
// has its wheel rays above the ground and the suspension lifts it back.
constexpr float kChassisTop = 0.55f;
float chassisBottom(const BikeSpec& spec) {
  return 0.05f - spec.wheels.Radius;
}
Vec3 chassisSize(const BikeSpec& spec) {
  return {0.2f, kChassisTop - chassisBottom(spec), spec.look.wheelbase * 0.8f};
}
Vec3 chassisCentre(const BikeSpec& spec) {
  return {0.0f, (kChassisTop + chassisBottom(spec)) * 0.5f, 0.0f};
}

}  // namespace

PlayerBikes_Class assemblePlayerBike(Scene& scene, const BikeModel& m, const BikeSpec& spec,
                                     const std::vector<BikeCatalog::Surface>& surfaces) {
  Scene::ConstructionScope building(scene);
  SceneObject& root = *m.root;
  root.setName(spec.name);
  root.setTag(std::string(Constants::PlayerTag));
  auto& body = root.addComponent<Rigidbody>();
  body.setMass(spec.mass);
  body.setInterpolation(RigidbodyInterpolation::Interpolate);
  body.setContinuousCollision(true);
  // Riding, the body never rolls (the visible body leans instead); a crash releases this.
  body.setConstraints(RigidbodyConstraints::FreezeRotationZ);
  root.addComponent<BoxCollider>(chassisSize(spec), chassisCentre(spec));
  BikeControl& bike = addController(scene, m, spec, surfaces);
  addRiderAnimation(m, m.male);
  addRiderAnimation(m, m.female);
  m.female.figure->setActive(false);
  auto& positions = root.addComponent<BikePosManager>();
  positions.Player_Transform = root.node();
  SceneObject& celebration = scene.createObject("GameEnd", &root.node());
  auto& gameEnd = celebration.addComponent<Animator>();
  celebration.setActive(false);

  PlayerBikes_Class record;
  record.PlayerBike_Name = root.name();
  record.Player_Bike = root;
  record.MaleRider = m.male.figure;
  record.FemaleRider = m.female.figure;
  record.PlayerBike_Transform = root.node();
  record.MaleRiderHelmet_Parent = m.male.helmetParent;
  record.FemaleRiderHelmet_Parent = m.female.helmetParent;
  record.MaleDummyHelmet = m.male.dummyHelmet;
  record.FemaleDummyHelmet = m.female.dummyHelmet;
  record.BikeControllerScript_REF = bike;
  record.BikePosManagerScript_PlayerREF = positions;
  record.RigidbodyPlayer_REF = body;
  record.GameEndAnim = gameEnd;
  return record;
}

PlayerBikes_Class buildPlayerBike(Scene& scene, Node* parent, const BikeSpec& spec,
                                  const std::vector<BikeCatalog::Surface>& surfaces) {
  Scene::ConstructionScope building(scene);
  SimpleBikeRigSize size;
  size.wheelRadius = spec.wheels.Radius;
  size.wheelbase = spec.look.wheelbase;
  return assemblePlayerBike(scene, buildSimpleBikeRig(scene, parent, spec.name, size), spec,
                            surfaces);
}

}  // namespace dg
