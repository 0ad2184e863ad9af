#pragma once
// The gearbox of a BikeControl bike. Gear changes wait until the level time passes the
// bike's shiftDelay (1 s after an automatic up-shift, 0.1 s after a down-shift) and never
// leave gears 0 (reverse) .. number of ratios - 1; each change that passes plays the
// switchGear sound. The manual order is reverse, neutral, 1 .. 5.

namespace dg {

class BikeControl;

class BikeGearbox {
 public:
  static void shiftUp(BikeControl& bike, float levelTime);
  static void shiftDown(BikeControl& bike, float levelTime);
  // One physics step of the automatic gearbox.
  static void automatic(BikeControl& bike);
};

}  // namespace dg
