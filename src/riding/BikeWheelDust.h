#pragma once
// Wheel dust and its sound for a touching wheel of a BikeControl bike: the dust object of the
// wheel's slot is made from the bike's template on first contact; the surface table
// (hitGround, matched by the tag under the wheel) picks the clip and dust colour; a rolling
// surface hums at half volume, a sliding or braking wheel skids with dust, otherwise the dust
// stops and the sound fades out.

namespace dg {

class BikeControl;
struct WheelHit;

class BikeWheelDust {
 public:
  static void update(BikeControl& bike, int wheelIndex, const WheelHit& hit, float dt);
};

}  // namespace dg
