#include "riding/BikeControl.h"

#include <cmath>

#include "frontend/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/ui/Image.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeBoostEffects.h"
#include "riding/BikeEngineSound.h"
#include "riding/BikeGearbox.h"
#include "riding/BikeWheelDust.h"
#include "riding/BikeWheelPhysics.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

// A ratio for the gear, 0 outside the table (the gearbox never leaves it).
float gearRatio(const BikeControl::BikeSetting& s, int gear) {
  if (gear < 0 || gear >= static_cast<int>(s.gears.size())) return 0.0f;
  return s.gears[static_cast<size_t>(gear)];
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation

void BikeControl::awake() {
  Instance = this;
  onMessage("dissableMyFlipAnimation", &BikeControl::dissableMyFlipAnimation);  // the flip's end
  if (bikeSetting.automaticGear) NeutralGear = false;
  myRigidbody = getComponent<Rigidbody>();
  PlayerBike = &object();
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();
  if (wheelsBuilt_) return;
  wheelsBuilt_ = true;
  wheels.clear();
  wheels.push_back(SetWheelComponent(bikeWheels.wheels.wheelFront, bikeWheels.wheels.AxleFront,
                                     false, bikeSetting.maxSteerAngle, 0.0f));
  wheels.push_back(
      SetWheelComponent(bikeWheels.wheels.wheelBack, bikeWheels.wheels.AxleBack, true, 0.0f, 0.0f));
  for (WheelComponent& w : wheels) {
    Node& n = w.collider->node();
    const Vec3 p = n.localPosition();
    n.setLocalPosition({0.0f, p.y, p.z});
    BikeWheelPhysics::configure(*w.collider, bikeWheels.setting, bikeSetting);
  }
}

BikeControl::WheelComponent BikeControl::SetWheelComponent(Ref<Node> wheel, Ref<Node> axle,
                                                           bool drive, float maxSteer,
                                                           float /*pos_y*/) {
  SceneObject& holder = scene().createObject(wheel->object().name() + "WheelCollider", &node());
  holder.node().setPositionAndRotation(wheel->position(), node().rotation());
  WheelComponent result;
  result.collider = &holder.addComponent<WheelCollider>();
  result.wheel = wheel;
  result.axle = axle;
  result.drive = drive;
  result.maxSteer = maxSteer;
  result.pos_y = holder.node().localPosition().y;
  result.startPos = axle->localPosition();
  return result;
}

void BikeControl::onEnable() {
  hurdlehealth = 2;
}

// ---------------------------------------------------------------------------------------
// Every frame

void BikeControl::update() {
  const float dt = time().deltaTime();
  updateKeyboardGears();
  updateHandlebarAndLean(dt);
  updateBodyPose(dt);
  updateGearPicture();
  levelInFreeRideAir(dt);
}

void BikeControl::updateKeyboardGears() {
  if (!activeControl || bikeSetting.automaticGear) return;
  if (input().getKeyDown(Key::PageUp)) ShiftUp();
  if (input().getKeyDown(Key::PageDown)) ShiftDown();
}

void BikeControl::updateHandlebarAndLean(float dt) {
  steer2 = math::lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, dt * 10.0f);
  MotorRotation = math::lerpAngle(
      MotorRotation, steer2 * bikeSetting.maxTurn * math::clamp(speed / 100.0f, 0.0f, 1.0f),
      dt * 5.0f);
  if (bikeSetting.bikeSteer && !wheels.empty()) {
    const float angle = wheels[0].collider->steerAngle();
    bikeSetting.bikeSteer->setLocalRotation(SteerRotation * Quat::angleAxis(angle, Vec3::up()));
  }
}

// The physical body never keeps a roll: it is turned upright (or exactly upside down once
// flipped) every frame, and all lean and wheelie is shown on the visible body. (The assembled
// bike also freezes its roll until a crash releases the constraints.)
void BikeControl::updateBodyPose(float dt) {
  uprightTarget_ = myRigidbody->rotation();
  if (crash) {
    bikeSetting.MainBody->setLocalRotation(Quat::identity());
    Wheelie = 0.0f;
    return;
  }
  const float worldRoll = node().eulerAngles().z;
  flipRotate = (worldRoll > 90.0f && worldRoll < 270.0f) ? 180.0f : 0.0f;
  Wheelie = math::clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
  if (shifting) {
    Wheelie += bikeSetting.speedWheelie * dt / (speed / 30.0f);
  } else {
    Wheelie = math::moveTowards(Wheelie, 0.0f, 2.0f * bikeSetting.speedWheelie * dt * 1.3f);
  }
  const float r = flipRotate - node().localEulerAngles().z;
  deltaRotation2 = Quat::euler(0.0f, 0.0f, r);
  uprightTarget_ = myRigidbody->rotation() * deltaRotation2;
  // A turn by nothing is left out: a pending move would undo a placement made meanwhile.
  if (std::fabs(math::deltaAngle(0.0f, r)) > 1e-3f) myRigidbody->moveRotation(uprightTarget_);
  deltaRotation1 = Quat::euler(-Wheelie, 0.0f, MotorRotation + r);
  bikeSetting.MainBody->setLocalRotation(deltaRotation1);
}

void BikeControl::updateGearPicture() {
  if (!GearIndicator) return;
  const SpritePtr pictures[] = {Gear0, Gear1, Gear2, Gear3, Gear4, Gear5};
  if (currentGear >= 0 && currentGear <= 5) {
    GearIndicator->sprite = pictures[currentGear];
  }
}

// Free ride only: a nose-up bike in the air with nothing below its probe pitches down. The
// pitch joins the upright correction of this frame, which the body takes at the next step.
void BikeControl::levelInFreeRideAir(float dt) {
  // The cheap conditions first: the ray is only cast for a nose-up bike in free-ride air.
  if (!RaycastObj || Constants::Current_Mode != ModeNumber::FreeRide || grounded) return;
  if (!(node().eulerAngles().x > 2.0f)) return;
  Node& probe = RaycastObj->node();
  RaycastHit hit;
  QueryOptions options;
  options.ignoreBody = myRigidbody.get();  // the probe looks for ground, not the bike itself
  if (scene().system<PhysicsWorld>().raycast(
          probe.position(), probe.transformDirection(Vec3::down()), hit, 1.0f, options)) {
    return;
  }
  Vec3 e = uprightTarget_.eulerAngles();
  e.x += 25.0f * dt;
  uprightTarget_ = Quat::euler(e);
  myRigidbody->moveRotation(uprightTarget_);
}

// ---------------------------------------------------------------------------------------
// Every physics step

void BikeControl::fixedUpdate() {
  const float dt = time().deltaTime();
  readSpeed();
  applyCentreOfMass();
  readInput(dt);
  updateBrakeLights();
  if (bikeSetting.automaticGear) BikeGearbox::automatic(*this);
  updateReverse();
  wantedRPM = accel * 5500.0f * 0.1f + wantedRPM * 0.9f;
  float rpmSum = 0.0f;
  int rpmCount = 0;
  for (int i = 0; i < static_cast<int>(wheels.size()); ++i) stepWheel(i, dt, rpmSum, rpmCount);
  updateEngineSpeed(rpmSum, rpmCount);
  applyTorqueAndSteering();
  BikeEngineSound::update(*this);
}

void BikeControl::readSpeed() {
  speed = myRigidbody->velocity().magnitude() * 2.7f;
  NeedleAngle = math::clamp(speed * 3.0f, 0.0f, 270.0f);
}

// A crash frees the body to tumble. Back on its wheels it gets the freezes it rode with again
// (the assembled bike's roll freeze): without them the next hard landing can leave the body
// on its back while the bike is drawn upright on its wheels.
void BikeControl::applyCentreOfMass() {
  Rigidbody& body = *myRigidbody;
  if (crash) {
    if (!freedByCrash_) ridingConstraints_ = body.constraints();
    freedByCrash_ = true;
    if (body.constraints() != RigidbodyConstraints::None) {
      body.setConstraints(RigidbodyConstraints::None);
    }
  } else if (freedByCrash_) {
    freedByCrash_ = false;
    body.setConstraints(ridingConstraints_);
  }
  const Vec3 wanted = crash ? Vec3::zero() : bikeSetting.shiftCentre;
  if (!(body.centerOfMass() == wanted)) body.setCenterOfMass(wanted);
}

void BikeControl::readInput(float dt) {
  if (!activeControl) {
    accel = 0.0f;
    steer = 0.0f;
    shift = false;
    brake = false;
    return;
  }
  if (controlMode == ControlMode::touch) {
    accel = accelFwd != 0.0f ? accelFwd : accelBack;
    steer = math::moveTowards(steer, steerAmount, 0.2f);
    if (!grounded) nudgeInAir(dt);
    return;
  }
  accel = 0.0f;
  shift = false;
  brake = false;
  if (crash) {
    steer = 0.0f;
    return;
  }
  steer = math::moveTowards(steer, input().getAxis("Horizontal"), 0.2f);
  accel = input().getAxis("Vertical");
  brake = input().getButton("Jump");
  shift = input().getKey(Key::LeftShift) || input().getKey(Key::RightShift);
}

// In the air the steer buttons slide the bike sideways (and, held with the throttle or the
// brake, forward or back), moving its node directly.
void BikeControl::nudgeInAir(float dt) {
  if (!camSwitcher::instance || !camSwitcher::instance->cameraTarget) return;
  if (steerAmount != -1.0f && steerAmount != 1.0f) return;
  Node& target = *camSwitcher::instance->cameraTarget;
  const float step = 3.0f * dt;
  Vec3 move = target.right() * (steerAmount * step);
  if (accelFwd == 1.0f) move += target.forward() * step;
  if (accelFwd == -1.0f) move -= target.forward() * step;
  target.setPosition(target.position() + move);
}

void BikeControl::updateBrakeLights() {
  const float wanted = (accel < 0.0f || speed < 1.0f) ? 8.0f : 0.0f;
  for (Ref<Light>& light : bikeLights.brakeLights) {
    if (light) light->intensity = math::lerp(light->intensity, wanted, 0.1f);
  }
}

// At rest in reverse gear the controls swap: back drives, forward brakes.
void BikeControl::updateReverse() {
  if (speed < 1.0f) Backward = true;
  if (currentGear == 0 && Backward) {
    if (speed < gearRatio(bikeSetting, 0) * -10.0f) accel = -accel;
  }
  if (currentGear >= 1) Backward = false;
}

void BikeControl::stepWheel(int index, float dt, float& rpmSum, int& rpmCount) {
  WheelComponent& w = wheels[static_cast<size_t>(index)];
  WheelCollider& collider = *w.collider;
  const bool front = index == 0;
  if (w.drive) {
    if (NeutralGear) {
      rpmSum += 2.0f * bikeSetting.idleRPM * accel;
    } else if (brake && currentGear <= 1) {
      rpmSum += bikeSetting.idleRPM * accel;
    } else {
      rpmSum += collider.rpm();
    }
    ++rpmCount;
  }
  if (collider.enabled() == crash) collider.setEnabled(!crash);
  BikeWheelPhysics::brakingAndGrip(*this, w, front);
  if (!front) BikeWheelPhysics::setStiffness(collider, bikeSetting.stiffness / slip);
  BikeBoostEffects::step(*this, dt);
  w.rotation = math::repeat(w.rotation + dt * collider.rpm() * 360.0f / 60.0f, 360.0f);
  w.wheel->setLocalRotation(Quat::euler(w.rotation, 0.0f, 0.0f));
  BikeWheelPhysics::groundContact(*this, index, dt);
}

void BikeControl::updateEngineSpeed(float rpmSum, int rpmCount) {
  const float average = rpmCount > 1 ? rpmSum / static_cast<float>(rpmCount) : rpmSum;
  motorRPM = motorRPM * 0.95f + std::fabs(average * gearRatio(bikeSetting, currentGear)) * 0.05f;
  if (motorRPM > 5500.0f) motorRPM = 5200.0f;
}

float BikeControl::engineEfficiency() const {
  if (efficiencyTable.empty() || efficiencyTableStep <= 0.0f) return 0.0f;
  const int last = static_cast<int>(efficiencyTable.size()) - 1;
  const int band = math::clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0, last);
  return efficiencyTable[static_cast<size_t>(band)];
}

void BikeControl::applyTorqueAndSteering() {
  const float efficiency = engineEfficiency();
  const float ratio = gearRatio(bikeSetting, currentGear);
  const float divisor = math::clamp(speed / bikeSetting.maxSteerAngle, 1.0f,
                                    std::fmax(1.0f, bikeSetting.maxSteerAngle));
  // In reverse the forward control brakes (accel < 0 after the swap). The brake soon stops
  // the wheel, and a stopped wheel turns no faster than the 0 rpm a braking wheel wants, so
  // the reverse drive would push on against the brake and the bike would roll back ever
  // faster instead of slowing down enough to engage first.
  const bool brakingInReverse = currentGear == 0 && accel < 0.0f;
  for (WheelComponent& w : wheels) {
    WheelCollider& collider = *w.collider;
    if (w.drive) {
      const bool limitOk = (speed < bikeSetting.LimitForwardSpeed && currentGear >= 1) ||
                           (speed < bikeSetting.LimitBackwardSpeed && currentGear == 0);
      if (std::fabs(collider.rpm()) > std::fabs(wantedRPM) || brake || accel == 0.0f ||
          NeutralGear || brakingInReverse) {
        collider.setMotorTorque(0.0f);
      } else if (limitOk) {
        collider.setMotorTorque(curTorque * ratio * efficiency + collider.motorTorque() * 0.9f);
      } else {
        collider.setMotorTorque(0.0f);
        collider.setBrakeTorque(2000.0f);
      }
    }
    collider.setSteerAngle(steer * w.maxSteer / divisor);
  }
}

// ---------------------------------------------------------------------------------------
// Gear changes

void BikeControl::ShiftUp() {
  BikeGearbox::shiftUp(*this, time().timeSinceLevelLoad());
}

void BikeControl::ShiftDown() {
  BikeGearbox::shiftDown(*this, time().timeSinceLevelLoad());
}

// ---------------------------------------------------------------------------------------
// Flip animation end

void BikeControl::dissableMyFlipAnimation() {
  myRigidbody->setKinematic(false);
  Animator* own = getComponent<Animator>();
  if (!own) return;
  own->resetTrigger("Flip");
  own->resetTrigger("Flip2");
  own->setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Boost, steering limit, sprays

void BikeControl::Boost() {
  if (count == 1.5f) {
    InitialBikePower = bikeSetting.bikePower;
    InitialForwardLimit = bikeSetting.LimitForwardSpeed;
    InitialVelocity = myRigidbody->velocity();
    boostSaved_ = true;
  }
  if (count < 50.0f) {
    Boosted = true;
    log().error("Boost");
    bikeSetting.bikePower *= count;
    bikeSetting.LimitForwardSpeed *= count;
    myRigidbody->setVelocity(myRigidbody->velocity() * count);
    count += 5.0f;
  }
}

// Restores only what a boost saved: a release without a press (the PVP race end calls this
// every time) must not leave the bike without power for the next ride.
void BikeControl::UnBoost() {
  Boosted = false;
  log().error("UnBoost");
  if (boostSaved_) {
    bikeSetting.bikePower = InitialBikePower;
    bikeSetting.LimitForwardSpeed = InitialForwardLimit;
    myRigidbody->setVelocity(InitialVelocity);
    boostSaved_ = false;
  }
  count = 1.5f;
}

// The run controller's ray-cast probes are on in free ride and off otherwise, but for a PVP
// race, whose set-up switches its probes on itself.
void BikeControl::SetUpTurnRestriction() {
  bikeSetting.maxSteerAngle = Constants::Current_Mode == ModeNumber::Stunt ? 13.0f : 20.0f;
  const RunController* run = RunController::ofScene();
  if (!run || Constants::Current_Mode == ModeNumber::PVP) return;
  const bool freeRide = Constants::Current_Mode == ModeNumber::FreeRide;
  for (const Ref<SceneObject>& probe : run->rayCastProbes()) probe->setActive(freeRide);
}

namespace {
void sprayOff(const Ref<ParticleEffect>& spray) {
  if (!spray) return;
  spray->stop();
  spray->object().setActive(false);
}
}  // namespace

void BikeControl::DisableAllParticles() {
  if (!Instance) return;
  sprayOff(Instance->DefaultSmoke);
  sprayOff(Instance->BrownDirt);
  sprayOff(Instance->Mud);
}

// ---------------------------------------------------------------------------------------
// Mud and hurdles

void BikeControl::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::MudTag) && speed > 15.0f) enterMud();
  if (other.compareTag(Constants::HurdleTag)) hitHurdle();
}

void BikeControl::onTriggerExit(Collider& other) {
  if (!other.compareTag(Constants::MudTag)) return;
  myRigidbody->setDrag(0.0f);
  sprayOff(Mud);
}

void BikeControl::enterMud() {
  if (Ref<SceneObject> splash = mudSplashOverlay()) {
    splash->setActive(true);
    if (auto* animation = splash->getComponent<Animator>()) animation->setEnabled(true);
  }
  Mud->object().setActive(true);
  Mud->play();
  myRigidbody->setDrag(1.7f);
  startRoutine(TurnOffMudSplash());
}

Ref<SceneObject> BikeControl::mudSplashOverlay() const {
  return UIManager::Instance ? UIManager::Instance->MudSplash : nullptr;
}

// The run controller the bike belongs to: the one above it in the scene, else the scene's
// single controller (the level scene keeps its bikes in a holder of their own).
RunController* BikeControl::runController() const {
  if (auto* above = node().root().object().getComponentInParent<RunController>()) return above;
  return RunController::ofScene();
}

Routine BikeControl::TurnOffMudSplash() {
  co_await waitSeconds(1.0f);
  if (Ref<SceneObject> splash = mudSplashOverlay()) {
    splash->setActive(false);
    if (auto* animation = splash->getComponent<Animator>()) animation->setEnabled(false);
  }
}

void BikeControl::hitHurdle() {
  log().debug("Hurdle tag");
  const float now = time().timeSinceLevelLoad();
  if (!(now > hurdlehittime)) return;
  log().debug("Inside Hurdle tag");
  Constants::IgnoreCollision = true;
  BikeAnimation::Instance->KnockOutModeCrash();
  hurdlehittime = now + 5.0f;
  application().vibrate();
  if (RunController* run = runController()) run->HurdleHit(hurdlehealth);
  hurdlehealth -= 1;
}

}  // namespace dg
