#pragma once
// Makes the touch-input bike out of a built bike model (BikeModelBuilder): a free body on two
// wheel colliders at the model's axles, balanced by a centre-of-mass marker, driven by
// BikeController from the control record (controlHub) that the riding buttons (MobileInput)
// and the keyboard and controller (BikeKeyboardInput) fill, with its engine, gear and skid
// sounds (BikeAudio), the model's exhaust smoke and flames, and dust from both tyres. The
// drawn wheels follow the colliders, the handlebar the steering.
//
// The bike comes back inactive and kinematic: a ride places it, shows it and releases it. The
// keyboard and controller drive it (the riding buttons' handlers are there for a touch screen,
// their steering ease off until one is used).

#include <vector>

#include "content/bike/BuiltBike.h"
#include "content/data/BikeCatalog.h"
#include "content/data/BikeSpec.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeController;
class MobileInput;
class BikeKeyboardInput;
class controlHub;
class Scene;

struct TouchBike {
  BuiltBike model;
  Ref<BikeController> controller;
  Ref<controlHub> hub;
  Ref<MobileInput> touch;
  Ref<BikeKeyboardInput> keyboard;
};

class TouchBikeAssembly {
 public:
  // The bike's own weight, lighter than the profile bikes' bodies: its engine, brake and
  // balance figures (TouchBikeTuning) are worked out for 200 kg.
  static constexpr float kMass = 200.0f;
  // Suspension travel (m) and spring. The wheel's node marks the wheel centre at full
  // compression; loaded, the wheel rests kRestCompression down the travel (half of it, the
  // spring's rest point, plus the sag of the 1000 N on each wheel), so the node sits the rest
  // of the travel above the drawn axle and the loaded wheel rests at the axle.
  static constexpr float kTravel = 0.25f;
  static constexpr float kSpring = 35000.0f;
  static constexpr float kDamper = 3500.0f;
  static constexpr float kRestCompression = kTravel * 0.5f + kMass * 9.81f * 0.5f / kSpring;
  static constexpr float kRestLift = kTravel - kRestCompression;
  // Knobbly tyres: a sliding tyre still pulls 0.9 of its load, more than the full-throttle
  // torque asks of it, so a spinning rear wheel finds its grip again.
  static constexpr float kGripPeakSlip = 0.3f;
  static constexpr float kGripPeak = 1.2f;
  static constexpr float kGripSliding = 0.9f;

  // The catalogue's first two grounded surfaces give the tyre dust its tags and colours, one
  // set per weather; the green set is current until the ride names its weather.
  static TouchBike build(Scene& scene, const BikeSpec& bikeData, const BikeCatalog& catalog,
                         const BuiltBike& model);
};

}  // namespace dg
