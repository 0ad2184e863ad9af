#pragma once
// The player's motorbike. BikeControl turns the rider's controls (keyboard axes or the fields
// the riding buttons write) into motor torque, brake torque and steering on the two wheel
// colliders it builds when created, runs the automatic or manual gearbox and the engine speed
// model with its sounds, keeps the physical body upright while the visible body (MainBody)
// leans and wheelies, drives brake lights, wheel dust and skid sounds, and carries the game's
// additions: the rechargeable shift boost, the PVP boost (Boost/UnBoost), mud zones, knockout
// hurdles and the per-mode steering limit.
//
// Contract:
// - The most recently created bike publishes itself in BikeControl::Instance.
// - Inputs written by others between steps: accelFwd, accelBack, steerAmount (-1, 0, 1),
//   brake, shift; crash (the rider behaviour); isjumping (jump ramps); PlayerAnim,
//   bikeSetting.bikerMan, bikeSetting.bikePower, bikeSetting.LimitForwardSpeed (run
//   controllers). Outputs: speed (rigid body speed x 2.7, the game's speed unit),
//   NeedleAngle, grounded, steer, currentGear, Backward, hurdlehealth.
// - wheels[0] is the front wheel (steers, not driven), wheels[1] the rear (driven).
// - Scene data (every field marked "data" below) is filled before the object wakes.
// - UnBoost() restores only what a Boost() saved: without a boost it changes nothing.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Sprite.h"
#include "riding/BikeTuning.h"
#include "riding/GroundSurface.h"

namespace dg {

class Animator;
class AudioSource;
class Collider;
class Image;
class Light;
class Node;
class ParticleEffect;
class Rigidbody;
class RunController;
class SceneObject;
class WheelCollider;

// Where the rider's controls come from: 1 the keyboard axes, 2 the riding buttons.
enum class ControlMode { simple = 1, touch = 2 };

class BikeControl : public Behaviour {
 public:
  class ConnectWheel {
   public:
    Ref<Node> wheelFront;
    Ref<Node> wheelBack;
    Ref<Node> AxleFront;
    Ref<Node> AxleBack;
  };

  using WheelSetting = WheelTuning;

  class BikeWheels {
   public:
    ConnectWheel wheels;
    WheelSetting setting;
  };

  class BikeLights {
   public:
    std::vector<Ref<Light>> brakeLights;
  };

  class BikeSounds {
   public:
    Ref<AudioSource> IdleEngine;
    Ref<AudioSource> LowEngine;
    Ref<AudioSource> HighEngine;
    Ref<AudioSource> lowCrash;
    Ref<AudioSource> nitro;
    Ref<AudioSource> NOSSound1;
    Ref<AudioSource> NOSSound2;
    Ref<AudioSource> NOSSound3;
    Ref<AudioSource> switchGear;
  };

  class BikeParticles {
   public:
    Prefab brakeParticlePrefab;  // wheel dust, made on first ground contact of a wheel
    Ref<ParticleEffect> shiftParticle1;
    Ref<ParticleEffect> shiftParticle2;
  };

  // One surface of the wheel dust and sound table, matched by the tag under the wheel.
  class HitGround : public GroundSurface {
   public:
    AudioClipPtr brakeSound;
    AudioClipPtr groundSound;
  };

  class WheelComponent {
   public:
    Ref<Node> wheel;
    Ref<Node> axle;
    Ref<WheelCollider> collider;
    Vec3 startPos;          // rest local position of the axle
    float rotation = 0.0f;  // spin angle, degrees
    float maxSteer = 0.0f;
    bool drive = false;
    float pos_y = 0.0f;  // rest local height of the collider object
  };

  // The bike's tuning (filled whole from the bike's data) and its scene references.
  class BikeSetting : public BikeTuning {
   public:
    bool showNormalGizmos = false;
    std::vector<HitGround> hitGround;
    Ref<Node> bikerMan;
    std::vector<Ref<Node>> cameraSwitchView;
    Ref<Node> MainBody;
    Ref<Node> bikeSteer;
  };

  static inline Ref<BikeControl> Instance;

  ControlMode controlMode = ControlMode::simple;  // data
  bool activeControl = false;                     // data
  Ref<ParticleEffect> Mud;                        // data
  Ref<ParticleEffect> DefaultSmoke;               // data
  Ref<ParticleEffect> BrownDirt;                  // data
  BikeWheels bikeWheels;                          // data
  BikeLights bikeLights;                          // data
  BikeSounds bikeSounds;                          // data
  BikeParticles bikeParticles;                    // data
  // 0, 1: wheel dust made on demand; 2..4: the level's ground effects (data).
  std::vector<Ref<SceneObject>> Particle = std::vector<Ref<SceneObject>>(5);
  BikeSetting bikeSetting;  // data
  Ref<SceneObject> PlayerBike;
  Quat SteerRotation;
  bool grounded = true;
  float MotorRotation = 0.0f;
  bool crash = false;
  float steer = 0.0f;
  bool brake = false;
  float slip = 0.0f;
  bool Backward = false;
  float steer2 = 0.0f;
  float accel = 0.0f;
  bool shifmotor = false;
  float curTorque = 100.0f;
  float powerShift = 100.0f;
  bool shift = false;
  float flipRotate = 0.0f;
  float speed = 0.0f;
  std::vector<float> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                     1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                     0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
  float efficiencyTableStep = 250.0f;
  float shiftDelay = 0.0f;
  float Pitch = 0.0f;
  float PitchDelay = 0.0f;
  float shiftTime = 0.0f;
  int currentGear = 0;
  bool NeutralGear = true;
  float motorRPM = 0.0f;
  Ref<Image> GearIndicator;                            // data
  SpritePtr Gear0, Gear1, Gear2, Gear3, Gear4, Gear5;  // data
  float wantedRPM = 0.0f;
  float w_rotate = 0.0f;
  Ref<Rigidbody> myRigidbody;
  Ref<Animator> PlayerAnim;
  Ref<SceneObject> RaycastObj;  // data
  bool shifting = false;
  float Wheelie = 0.0f;
  Quat deltaRotation1;
  Quat deltaRotation2;
  float accelFwd = 0.0f;
  float accelBack = 0.0f;
  float steerAmount = 0.0f;
  bool isjumping = false;
  std::vector<WheelComponent> wheels;
  Ref<SceneObject> BikeSoundParent;  // data
  Ref<SceneObject> ArrowPointer;     // data
  float NeedleAngle = 0.0f;
  float hurdlehittime = 0.0f;
  int hurdlehealth = 2;
  bool IsPVPMode = false;  // data
  float count = 1.5f;
  bool Boosted = false;
  float InitialForwardLimit = 0.0f;
  float InitialBikePower = 0.0f;
  Vec3 InitialVelocity;

  // Builds a wheel collider object for a wheel node (see the .cpp for the steps).
  WheelComponent SetWheelComponent(Ref<Node> wheel, Ref<Node> axle, bool drive, float maxSteer,
                                   float pos_y);
  void ShiftUp();
  void ShiftDown();
  void SetUpTurnRestriction();
  void Boost();
  void UnBoost();
  void DisableAllParticles();
  Routine TurnOffMudSplash();
  // Animation event at the end of a flip: back to physics, the bike's animator off.
  void dissableMyFlipAnimation();

  void awake() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  // Every-frame work.
  void updateKeyboardGears();
  void updateHandlebarAndLean(float dt);
  void updateBodyPose(float dt);
  void updateGearPicture();
  void levelInFreeRideAir(float dt);

  // Physics-step work.
  void readSpeed();
  void applyCentreOfMass();
  void readInput(float dt);
  void nudgeInAir(float dt);
  void updateBrakeLights();
  void updateReverse();
  void stepWheel(int index, float dt, float& rpmSum, int& rpmCount);
  void updateEngineSpeed(float rpmSum, int rpmCount);
  void applyTorqueAndSteering();
  float engineEfficiency() const;

  // Mud and hurdles.
  void enterMud();
  void hitHurdle();

  Ref<SceneObject> mudSplashOverlay() const;
  RunController* runController() const;

  Quat uprightTarget_;  // the body's rotation for the next step, set by the frame's work
  bool wheelsBuilt_ = false;
  bool boostSaved_ = false;    // Boost() saved power, top speed and velocity to restore
  bool freedByCrash_ = false;  // a crash released the body's freezes
  int ridingConstraints_ = 0;  // the freezes the body had before the crash
};

}  // namespace dg
