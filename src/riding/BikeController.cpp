#include "riding/BikeController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/SpiralJumpScript.h"
#include "riding/controlHub.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

// The multipliers start() applies to the tuned brake and engine figures.
constexpr float kBrakeScale = 30.0f;
constexpr float kTorqueScale = 20.0f;
// Torque multipliers: the nitro, and a front wheel off the ground (it drives the bike back
// down onto it).
constexpr float kNitroTorque = 5.0f;
constexpr float kAirborneTorque = 10.0f;
// Roll inertia (kg m^2) riding straight: heavy, so the bike is slow to tip.
constexpr float kRollInertiaStraight = 200.0f;
// The springs move back to their rest strength by this much (N/m) a step.
constexpr float kSpringRecovery = 500.0f;
// The tyres throw dust above this speed (km/h).
constexpr float kDustSpeed = 10.0f;
// Seconds between the exhaust's random flame pops: a whole number in [1, 15).
constexpr int kFlashMinSeconds = 1, kFlashMaxSeconds = 15;
// Where getting up puts the bike when asked for the track start, and how far a bike getting
// up is lifted, so it does not stand up inside the ground.
const Vec3 kTrackStart{0.0f, 1.0f, -11.0f};
constexpr float kGetUpLift = 0.1f;
// Brake torques (N m) that hold the stopped bike on any slope.
constexpr float kFullBrakeFront = 10000000.0f;
constexpr float kFullBrakeRear = 100000000.0f;
// The fork's lower leg rides this far below the front axle.
constexpr float kForkBelowAxle = 0.15f;

bool within(float angle, float low, float high) {
  return angle >= low && angle <= high;
}

}  // namespace

void BikeController::awake() {
  instance = this;
}

void BikeController::onEnable() {
  hurdlehealth = 2;
}

void BikeController::start() {
  if (ctrlHub) outsideControls = ctrlHub->getComponent<controlHub>();
  if (!outsideControls) outsideControls = getComponent<controlHub>();
  if (!m_body) m_body = getComponent<Rigidbody>();
  if (m_body) {
    if (CoM) m_body->setCenterOfMass(CoM->localPosition());
    m_body->setInertiaTensor(setInitialTensor);
    m_body->setInterpolation(RigidbodyInterpolation::Interpolate);
  }
  frontBrakePower *= kBrakeScale;
  EngineTorque *= kTorqueScale;
  if (coll_frontWheel && coll_rearWheel) {
    normalFrontSuspSpring = static_cast<int>(coll_frontWheel->suspensionSpring().spring);
    normalRearSuspSpring = static_cast<int>(coll_rearWheel->suspensionSpring().spring);
    baseDistance =
        coll_frontWheel->node().localPosition().z - coll_rearWheel->node().localPosition().z;
  }
  if (steeringWheel) steeringxvalue = steeringWheel->localEulerAngles().x;
}

void BikeController::fixedUpdate() {
  if (!outsideControls || !m_body || !coll_frontWheel || !coll_rearWheel || !CoM) return;
  NeedleAngle = math::clamp(bikeSpeed * 3.0f, 0.0f, 270.0f);
  nitro();
  randomFlash();
  if (isjumping) return;
  engine();
  ESP = hub().ESPMode;
  wheelModels();
  drag();
  bikeSpeed = std::nearbyint(m_body->velocity().magnitude() * 3.6f * 10.0f) / 10.0f;
  throttle();
  frontBrake();
  rearBrake();
  reverseToggle();
  steering();
  massShifts();
  getUp();
  crashTest();
  tyreDust();
}

void BikeController::showFlames(bool flames) {
  for (const Ref<SceneObject>& flame : NitroParticle_Obj) {
    if (flame) flame->setActive(flames);
  }
  for (const Ref<SceneObject>& smoke : SmokeParticles_OBJ) {
    if (smoke) smoke->setActive(!flames);
  }
}

// Nitro drives five times harder; a front wheel off the ground ten times (it lands again).
void BikeController::nitro() {
  isFrontWheelInAir = !coll_frontWheel->isGrounded();
  if (hub().NitroBool) {
    NitroMultiplicant = kNitroTorque;
    showFlames(true);
  } else if (!isFrontWheelInAir) {
    NitroMultiplicant = 1.0f;
    showFlames(false);
  } else {
    NitroMultiplicant = kAirborneTorque;
    showFlames(true);
  }
}

// Now and then the exhaust pops a flame for a step.
void BikeController::randomFlash() {
  const float now = time().timeSinceLevelLoad();
  if (!(now > randoboost)) return;
  showFlames(true);
  randoboost = now + static_cast<float>(random().range(kFlashMinSeconds, kFlashMaxSeconds));
}

void BikeController::engine() {
  const float wheelRPM = coll_rearWheel->rpm();
  EngineRPM = wheelRPM * GearRatio[static_cast<size_t>(CurrentGear)];
  if (EngineRPM > EngineRedline) EngineRPM = MaxEngineRPM;
  ShiftGears();
}

// Up at the top of the engine's range to the first gear that brings it below; down at the
// bottom to the last gear that keeps it above (no change when none does).
void BikeController::ShiftGears() {
  const float wheelRPM = coll_rearWheel->rpm();
  const int gears = static_cast<int>(GearRatio.size());
  auto engineIn = [&](int g) { return GearRatio[static_cast<size_t>(g)] * wheelRPM; };
  if (EngineRPM >= MaxEngineRPM) {
    for (int g = 0; g < gears; ++g) {
      if (engineIn(g) < MaxEngineRPM) {
        CurrentGear = g;
        return;
      }
    }
  } else if (EngineRPM <= MinEngineRPM) {
    for (int g = gears - 1; g >= 0; --g) {
      if (engineIn(g) > MinEngineRPM) {
        CurrentGear = g;
        return;
      }
    }
  }
}

void BikeController::wheelModels() {
  ApplyLocalPositionToVisuals(*coll_frontWheel);
  ApplyLocalPositionToVisuals(*coll_rearWheel);
  if (suspensionFront_down && meshFrontWheel) {
    Vec3 fork = suspensionFront_down->position();
    fork.y = meshFrontWheel->position().y - kForkBelowAxle;
    suspensionFront_down->setPosition(fork);
  }
}

// The drawn wheel takes the collider's pose: on its suspension, steered, spinning.
void BikeController::ApplyLocalPositionToVisuals(WheelCollider& collider) {
  const Ref<Node>& model = &collider == coll_frontWheel.get() ? meshFrontWheel : meshRearWheel;
  if (!model) return;
  Vec3 position;
  Quat rotation;
  collider.getWorldPose(position, rotation);
  model->setPositionAndRotation(position, rotation);
}

void BikeController::drag() {
  if (crashed) return;
  const float speed = m_body->velocity().magnitude();
  const bool steers = hub().HorizontalPressed;
  m_body->setDrag(speed / 210.0f * airRes);
  m_body->setAngularDrag(steers ? speed / 20.0f + 7.0f : 10.0f);
  Vec3 tensor = m_body->inertiaTensor();
  tensor.z = steers ? tiltingValue : kRollInertiaStraight;
  m_body->setInertiaTensor(tensor);
}

void BikeController::moveMarker(const Vec3& local) {
  CoM->setLocalPosition(local);
  m_body->setCenterOfMass(local);
}

void BikeController::setRearSpring(float spring) {
  SuspensionSpring s = coll_rearWheel->suspensionSpring();
  s.spring = spring;
  coll_rearWheel->setSuspensionSpring(s);
}

void BikeController::setFrontSpring(float spring) {
  SuspensionSpring s = coll_frontWheel->suspensionSpring();
  s.spring = spring;
  coll_frontWheel->setSuspensionSpring(s);
}

void BikeController::RearSuspensionRestoration() {
  const float spring = coll_rearWheel->suspensionSpring().spring;
  if (spring > static_cast<float>(normalRearSuspSpring)) setRearSpring(spring - kSpringRecovery);
}

void BikeController::FrontSuspensionRestoration(int sprWeakness) {
  if (forgeBlocked) {
    setFrontSpring(static_cast<float>(sprWeakness));
    forgeBlocked = false;
  }
  const float spring = coll_frontWheel->suspensionSpring().spring;
  if (spring < static_cast<float>(normalFrontSuspSpring)) {
    setFrontSpring(std::min(spring + kSpringRecovery, static_cast<float>(normalFrontSuspSpring)));
  }
}

float BikeController::roll() const {
  return node().eulerAngles().z;
}

float BikeController::pitch() const {
  return node().eulerAngles().x;
}

// A crash lasts one step: the bike is stood up where it lies, facing the way it was.
void BikeController::getUp() {
  if (!crashed) return;
  if (hub().fullRestartBike) {
    m_body->setPosition(kTrackStart);
    m_body->setRotation(Quat::identity());
  }
  crashed = false;
  const Vec3 at = m_body->position() + Vec3(0.0f, kGetUpLift, 0.0f);
  const float yaw = node().eulerAngles().y;
  m_body->setPosition(at);
  m_body->setRotation(Quat::euler(0.0f, yaw, 0.0f));
  node().setPositionAndRotation(at, Quat::euler(0.0f, yaw, 0.0f));
  m_body->setVelocity(Vec3::zero());
  m_body->setAngularVelocity(Vec3::zero());
  moveMarker({0.0f, normalCoM, 0.0f});
}

void BikeController::crashTest() {
  const float r = roll(), p = pitch();
  if (within(r, crashAngle01, crashAngle02) || within(p, crashAngle03, crashAngle04)) {
    m_body->setDrag(0.1f);
    m_body->setAngularDrag(0.01f);
    crashed = true;
    moveMarker({0.0f, CoMWhenCrahsed, 0.0f});
  }
  if (crashed) coll_rearWheel->setMotorTorque(0.0f);
}

// Dust from both tyres in the colour of the surface under the front wheel.
void BikeController::tyreDust() {
  const Color* colour = nullptr;
  WheelHit hit;
  if (bikeSpeed > kDustSpeed && !isFrontWheelInAir && coll_frontWheel->getGroundHit(hit) &&
      hit.collider) {
    for (size_t k = 0; k < 2; ++k) {
      if (k < Tire_DessertParticles_Setup.size() && k < Current_Tire_Particle.size() &&
          hit.collider->compareTag(Tire_DessertParticles_Setup[k].Particle_Tag)) {
        colour = &Current_Tire_Particle[k].Particle_Color;
        break;
      }
    }
  }
  for (const Ref<ParticleEffect>& dust : Tire_Particles) {
    if (!dust) continue;
    if (colour) {
      dust->startColor = *colour;
      if (!dust->isEmitting()) dust->play();
    } else if (dust->isEmitting()) {
      dust->stop();
    }
  }
}

void BikeController::ChooseTireParticles(std::string_view weather) {
  if (weather == "Desert") {
    Current_Tire_Particle = Tire_DessertParticles_Setup;
  } else if (weather == "Snow") {
    Current_Tire_Particle = Tire_SnowParticles_Setup;
  } else {
    Current_Tire_Particle = Tire_GrassParticles_Setup;
  }
}

void BikeController::fullbreak() {
  m_body->setVelocity(Vec3::zero());
  m_body->setAngularVelocity(Vec3::zero());
  bikeSpeed = 0.0f;
  EngineRPM = 0.0f;
  coll_frontWheel->setMotorTorque(0.0f);
  coll_frontWheel->setBrakeTorque(kFullBrakeFront);
  coll_rearWheel->setMotorTorque(0.0f);
  coll_rearWheel->setBrakeTorque(kFullBrakeRear);
}

void BikeController::onDisable() {
  for (const Ref<ParticleEffect>& dust : Tire_Particles) {
    if (dust) dust->stop();
  }
}

void BikeController::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::HurdleTag)) hitHurdle();
  if (other.object().name() == "JumpTrigger" && !spiraljumpbool) enterSpiral(other);
}

void BikeController::hitHurdle() {
  const float now = time().timeSinceLevelLoad();
  if (!(now > hurdlehittime)) return;
  application().vibrate();
  RunController* run = node().root().object().getComponentInParent<RunController>();
  if (!run) run = RunController::ofScene();
  if (run) run->HurdleHit(hurdlehealth);
  hurdlehealth -= 1;
  hurdlehittime = now + 5.0f;
}

// The spiral ramp takes the bike: held still, carried by the ramp's animation under the
// ramp's trigger until the ramp lets it go.
void BikeController::enterSpiral(Collider& trigger) {
  spiraljumpbool = true;
  m_body->setConstraints(RigidbodyConstraints::FreezeAll);
  if (auto* ramp = trigger.object().getComponent<SpiralJumpScript>())
    ramp->SetAnimtoGO(*m_body, node().parent());
  node().setParent(&trigger.node());
}

// Riding into a wall with wall turning allowed, the bike turns a quarter away from it.
void BikeController::onCollisionEnter(const Collision& collision) {
  if (!collision.object || !collision.object->compareTag(Constants::WallTag)) return;
  if (!outsideControls || !hub().restartBike) return;
  const Vec3 toWall = collision.object->node().position() - node().position();
  const float a = angle(node().forward(), toWall);
  if (!(a > 45.0f && a < 120.0f)) return;
  const float turn = a < 89.0f ? -90.0f : 90.0f;
  const Quat turned = node().rotation() * Quat::euler(0.0f, turn, 0.0f);
  m_body->setRotation(turned);
  node().setRotation(turned);
}

}  // namespace dg
