#pragma once
// Counts what happens to a player bike during a ride, for the headless ride's report and the
// benchmarks: crashes (the rider thrown off), respawns (back on the bike) and the top speed in
// the game's unit.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeControl;

class RideRecorder : public Behaviour {
 public:
  Ref<BikeControl> bike;
  int crashes = 0;
  int respawns = 0;
  float maxSpeed = 0.0f;

  void fixedUpdate() override;

 private:
  bool wasCrashed_ = false;
};

}  // namespace dg
