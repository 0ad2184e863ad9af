#pragma once
// One player bike as the data describes it: the controller's tuning (the records the bike's
// scene builder hands to BikeControl whole), its mass, how the model looks, its liveries and
// its shop prices.

#include <array>
#include <string>
#include <vector>

#include "content/data/LiveryPattern.h"
#include "platform/math/Color.h"
#include "riding/BikeTuning.h"

namespace dg {

class BikeSpec {
 public:
  enum class Exhaust { Left, Right, Twin };
  struct Look {
    Color frame;
    Color plastics;  // fenders and number plates
    Color seat;
    float wheelbase = 1.45f;   // metres between the axles
    float seatHeight = 0.95f;  // metres above the ground
    float tankSize = 1.0f;     // 1 is a regular tank
    Exhaust exhaust = Exhaust::Right;
    int raceNumber = 1;
  };
  struct Livery {
    std::string name;
    Color primary;
    Color secondary;
    LiveryPattern pattern = LiveryPattern::Plain;
  };
  struct Shop {
    int BikePrice = 0;
    std::vector<int> TexturePrice;  // one per livery
    std::vector<int> TyrePrice;     // one per tyre
    std::array<int, 3> BikeUpgradeEngine{};
    std::array<int, 3> BikeUpgradeTyre{};
    std::array<int, 3> BikeUpgradeBrake{};
    std::array<int, 3> BikeUpgradeSuspension{};
  };

  std::string name;
  float mass = 180.0f;
  BikeTuning setting;
  WheelTuning wheels;
  Look look;
  std::vector<Livery> liveries;
  Shop shop;
};

}  // namespace dg
