#pragma once
// The relay between the riding buttons and the current player bike. Each button's press and
// release calls one handler, which writes the bike's input fields (accelFwd, accelBack,
// steerAmount, brake, shift), starts or stops the matching control sound, or boosts. When
// enabled it finds the player bike, hands it to the chase camera rig and, 0.3 s later, sets
// the chosen helmet straight. Keys: G rights the bike (RestBike, at most once per 2 s), R
// restarts the ride: the scene loads again, unless the scene restarts its rides in place
// (RestartRide). The first instance created is BikeCamera::instance.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;
class AudioSource;
class BikeControl;
class Node;
class Rigidbody;

class BikeCamera : public Behaviour {
 public:
  static inline Ref<BikeCamera> instance;

  Ref<Node> target;  // data, else the current bike of the run controller
  Ref<Node> BikerMan;
  std::vector<Ref<Node>> cameraSwitchView;
  float restTime = 0.0f;
  Ref<Rigidbody> myRigidbody;
  Ref<AudioSource> HBbrakeSound;  // data
  Ref<AudioSource> brakeSound;    // data
  Ref<BikeControl> bikeScript;
  int Bikeindex = 0;
  Ref<AudioSource> NOSSound;   // data
  Ref<AudioSource> NOSSound1;  // data
  Ref<AudioSource> NOSSound2;  // data
  // What R does in a scene that rides among its menus (the menu scene), where loading the
  // scene again would open the menus instead of the ride.
  std::function<void()> RestartRide;

  // Button handlers: 1 pressed forward/right, -1 brake/left, 0 released.
  void BikeAccelForward(float amount);
  void BikeAccelBack(float amount);
  void BikeSteer(float amount);
  void BikeHandBrake(bool on);
  void BikeShift(bool on);
  void ApplyBoost(bool on);
  void NOSBtnPress();
  void NOSBtnUnPress();
  void PlayPressedAnimation(Ref<Animator> button);
  void PlayUnPressedAnimation(Ref<Animator> button);
  // Rights the bike with an upward push; ignored for 2 s after the last one.
  void RestBike();

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  Routine placeHelmet();
};

}  // namespace dg
