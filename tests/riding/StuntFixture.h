#pragma once
// The riding fixture with the chase camera rig on the bike, as a ride has it: set pieces take
// its camera and must give it back.

#include "RidingFixture.h"

namespace dg {
class Camera;
class camSwitcher;
class Collider;
}  // namespace dg

namespace dg::testing {

class StuntFixture : public RidingFixture {
 protected:
  // Builds ground, bike and rig for a ride of this mode, settles the bike.
  void buildRide(int mode);
  Collider& bikeCollider();
  // The chase rig has its camera, is enabled and not in its jump placement.
  void expectCameraWithRig() const;

  Camera* cam = nullptr;
  camSwitcher* rig = nullptr;
};

}  // namespace dg::testing
