#pragma once
// The engine sound of a BikeControl bike, once per physics step: the pitch follows the engine
// speed between idle and the up-shift speed, and the idle, low and high engine loops cross-fade
// (idle while the engine idles or in reverse; low while the engine falls or just after a gear
// change; high while it climbs).

namespace dg {

class BikeControl;

class BikeEngineSound {
 public:
  static void update(BikeControl& bike);
};

}  // namespace dg
