#pragma once
// A flat ground (tagged "Ground") and the touch-input bike of the free ride, built from the
// first bike of the game data, released at the origin facing +Z. Helpers write its controls,
// put it in motion and tip it over.

#include "support/GameFixture.h"

namespace dg {
class BikeController;
class MobileInput;
class Rigidbody;
class WheelCollider;
class controlHub;
}  // namespace dg

namespace dg::testing {

class TouchBikeFixture : public GameFixture {
 protected:
  // Builds ground and bike; `groundEnd` (z) cuts the ground off there, so a wheel beyond it
  // hangs in the air.
  void build(float groundEnd = 1000.0f);
  // Lets the suspension settle after the build (with nothing held): the front spring comes back
  // from its start, as after a front brake, in 1.4 s.
  void settle() { runFor(2.0f); }
  // A forward speed in km/h at once.
  void launch(float kmh);

  BikeController& bike() const { return *bike_; }
  controlHub& hub() const { return *hub_; }
  MobileInput& touch() const { return *touch_; }
  Rigidbody& body() const { return *body_; }
  WheelCollider& front() const;
  WheelCollider& rear() const;

 private:
  BikeController* bike_ = nullptr;
  controlHub* hub_ = nullptr;
  MobileInput* touch_ = nullptr;
  Rigidbody* body_ = nullptr;
};

}  // namespace dg::testing
