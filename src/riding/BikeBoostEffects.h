#pragma once
// The boost effects of a BikeControl bike, run inside its wheel loop (once per wheel and
// physics step). On an ordinary bike the shift button is a rechargeable nitro: held in gear 2
// or above faster than 30 with charge available it fires (shiftPower torque, charge draining
// at 10 per second, nitro sounds and flames); otherwise it recharges at 5 per second and may
// fire again once the charge is above 20. On a PVP bike the shift button does nothing here:
// Boosted (set by Boost/UnBoost) only switches the nitro sounds and flames.

namespace dg {

class BikeControl;

class BikeBoostEffects {
 public:
  static void step(BikeControl& bike, float dt);

 private:
  static void shiftBoost(BikeControl& bike, float dt);
  static void pvpBoost(BikeControl& bike, float dt);
  static void nitroOn(BikeControl& bike, float dt);
  static void nitroFadeOut(BikeControl& bike, float dt);
  static void nitroStop(BikeControl& bike);
  static void flamesOn(BikeControl& bike, float dt);
  static void flamesOff(BikeControl& bike);
};

}  // namespace dg
