#pragma once
// The touch-input bike: a body on two wheel colliders driven from a control record
// (controlHub) and balanced by moving its centre of mass. The centre hangs low under the tyre
// contacts (TouchBikeTuning has the model); full throttle moves it back and down to lift the
// front, the front brake moves it up and forward, the rear brake lets the rear slide out, and
// the rider leans it with the mass-shift controls. Nitro and a front wheel in the air
// multiply the torque (5 and 10 times); steering is limited by speed (20 degrees at rest, 1
// at 100 km/h). Tipped past the crash angles the bike crashes and stands up again on the next
// step. Every physics step runs, in order: speedometer, nitro, random exhaust flash (then
// nothing more during a scripted jump), engine and gears, wheel models, drag, speed, throttle,
// front brake, rear brake, reverse, steering, mass shifts, getting up, the crash test and the
// tyre dust.
//
// Contract:
// - instance is the bike created last; MobileInput reads it.
// - Scene data (the fields marked "data") is set before the bike wakes; start() multiplies
//   frontBrakePower by 30 and EngineTorque by 20.
// - Read by others: bikeSpeed (km/h, one decimal), EngineRPM, CurrentGear, NeedleAngle,
//   crashed, isReverseOn; spiraljumpbool is cleared by the spiral ramp, isjumping is set by
//   scripted jumps.
// - The wheel colliders are children of the bike's object; their drawn wheels follow them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "riding/SpeedCurve.h"
#include "riding/TouchBikeTuning.h"

namespace dg {

class Collider;
struct Collision;
class Node;
class ParticleEffect;
class Rigidbody;
class SceneObject;
class WheelCollider;
class controlHub;

// A surface tag and the colour of the tyre dust it throws.
struct Particles_Tire_Class {
  std::string Particle_Tag;
  Color Particle_Color;
};

class BikeController : public Behaviour, public TouchBikeTuning {
 public:
  static inline Ref<BikeController> instance;

  Ref<WheelCollider> coll_frontWheel, coll_rearWheel;  // data
  Ref<Node> meshFrontWheel, meshRearWheel;             // data: drawn wheels
  Ref<Node> CoM;                                       // data: the marker
  Ref<Node> steeringWheel, suspensionFront_down;       // data, optional
  Ref<SceneObject> ctrlHub;                            // data
  Ref<controlHub> outsideControls;
  Ref<Rigidbody> m_body;
  // data: the two surface tags that throw tyre dust (under the front wheel, the desert set's
  // tags for every weather) and the dust's colour on each, one set per weather; the current set
  // is the ride's weather's (ChooseTireParticles)
  std::vector<Particles_Tire_Class> Tire_DessertParticles_Setup, Tire_GrassParticles_Setup,
      Tire_SnowParticles_Setup, Current_Tire_Particle;
  std::array<Ref<ParticleEffect>, 2> Tire_Particles;                    // data: tyre dust
  std::vector<Ref<SceneObject>> SmokeParticles_OBJ, NitroParticle_Obj;  // data

  // data: the steering limit (degrees) by speed (km/h); a stunt course may take the tighter one.
  SpeedCurve originalcurve{{0.0f, 20.0f}, {100.0f, 1.0f}};
  SpeedCurve stuntmodecurve{{0.0f, 15.0f}, {40.0f, 5.0f}};
  SpeedCurve wheelbarRestrictCurve = originalcurve;

  bool isFrontWheelInAir = true;
  float stiffPowerGain = 0.0f;
  float tmpMassShift = 0.0f;
  bool crashed = false;
  float steeringxvalue = 0.0f;
  int normalFrontSuspSpring = 0;
  int normalRearSuspSpring = 0;
  bool forgeBlocked = true;
  float baseDistance = 0.0f;
  float tempMaxWheelAngle = 0.0f;
  float bikeSpeed = 0.0f;
  bool isReverseOn = false;
  bool spiraljumpbool = false;
  bool isjumping = false;
  float EngineRPM = 0.0f;
  int CurrentGear = 0;
  bool ESP = false;
  float NitroMultiplicant = 1.0f;
  float hurdlehittime = 0.0f;
  int hurdlehealth = 2;
  float NeedleAngle = 0.0f;
  float randoboost = 0.0f;

  // Stops the bike dead and holds both wheels.
  void fullbreak();
  // The tyre dust of the ride's weather ("Green", "Desert" or "Snow"; any other is "Green").
  void ChooseTireParticles(std::string_view weather);
  void ShiftGears();
  void ApplyLocalPositionToVisuals(WheelCollider& collider);
  void RearSuspensionRestoration();
  void FrontSuspensionRestoration(int sprWeakness);

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  void showFlames(bool flames);
  void nitro();
  void randomFlash();
  void engine();
  void wheelModels();
  void drag();
  void throttle();
  void throttleForward();
  void throttleReverse();
  void wheelie();
  void frontBrake();
  void rearBrake();
  void reverseToggle();
  void steering();
  void massShifts();
  void getUp();
  void crashTest();
  void tyreDust();
  void moveMarker(const Vec3& local);
  void setRearSpring(float spring);
  void setFrontSpring(float spring);
  float roll() const;
  float pitch() const;
  void hitHurdle();
  void enterSpiral(Collider& trigger);

  controlHub& hub() const { return *outsideControls; }
};

}  // namespace dg
