/*
 * Moves currentGear one step at a time, with NeutralGear splitting gear 0 into reverse and neutral
 * for the manual box, while the automatic rules request their shifts through the bike.
 */
#include "riding/BikeGearbox.h"

#include "platform/audio/AudioSource.h"
#include "riding/BikeControl.h"

namespace dg {

// The first matching rule: reverse to first when throttling from rest, first to reverse when
// braking at rest, up above the up-shift speed, down below the down-shift speed.
void BikeGearbox::automatic(BikeControl& bike) {
  if (bike.currentGear == 0 && bike.accel > 0.0f) {
    // At 5 or faster the chain still ends here, so high revs cannot shift a throttled bike out of
    // gear 0.
    if (bike.speed < 5.0f) bike.ShiftUp();
  } else if (bike.currentGear == 1 && bike.accel < 0.0f) {
    if (bike.speed < 1.0f) bike.ShiftDown();
  } else if (bike.motorRPM > bike.bikeSetting.shiftUpRPM && bike.accel > 0.0f &&
             bike.speed > 10.0f && !bike.brake) {
    bike.ShiftUp();
  } else if (bike.motorRPM < bike.bikeSetting.shiftDownRPM && bike.currentGear >= 2) {
    bike.ShiftDown();
  }
}

void BikeGearbox::shiftUp(BikeControl& bike, float now) {
  if (now < bike.shiftDelay) return;
  // Six ratios make 5 the top gear; the cast to int turns an empty list into -1, which refuses the
  // shift.
  if (bike.currentGear >= static_cast<int>(bike.bikeSetting.gears.size()) - 1) return;
  if (bike.bikeSetting.automaticGear) {
    ++bike.currentGear;
    bike.shiftDelay = now + 1.0f;
    // BikeEngineSound takes off 0.1 per call, so this lasts about ten calls and a down-shift's 2.0
    // about twenty.
    bike.shiftTime = 1.0f;
  } else if (bike.currentGear == 0 && bike.NeutralGear) {
    bike.currentGear = 1;
    bike.NeutralGear = false;
  } else if (bike.currentGear == 0) {
    bike.NeutralGear = true;
  } else {
    ++bike.currentGear;
  }
  bike.bikeSounds.switchGear->play();
}

void BikeGearbox::shiftDown(BikeControl& bike, float now) {
  if (now < bike.shiftDelay) return;
  if (!(bike.currentGear > 0 || bike.NeutralGear)) return;
  if (bike.bikeSetting.automaticGear) {
    // NeutralGear can let gear 0 past the test above; returning here keeps currentGear from
    // reaching -1.
    if (bike.currentGear == 0) return;
    --bike.currentGear;
    bike.shiftDelay = now + 0.1f;
    bike.shiftTime = 2.0f;
  } else if (bike.currentGear == 0) {
    bike.NeutralGear = false;
  } else if (bike.currentGear == 1) {
    bike.currentGear = 0;
    bike.NeutralGear = true;
  } else {
    --bike.currentGear;
  }
  bike.bikeSounds.switchGear->play();
}

}  // namespace dg
