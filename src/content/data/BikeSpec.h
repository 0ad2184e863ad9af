#pragma once
// One player bike as the data describes it: the controller's tuning (`BikeSetting` and
// `WheelSetting`, field for field under the controller's names, so the bike's scene builder
// copies them across), its mass, how the model looks, its liveries and its shop prices.
// Positions such as shiftCentre are in the bike's frame, whose origin is on the ground midway
// between the wheels' contact points (see BikeLayout).

#include <array>
#include <string>
#include <vector>

#include "content/data/LiveryPattern.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace dg {

class BikeSpec {
 public:
  struct Setting {
    float maxWheelie = 40.0f;
    float speedWheelie = 30.0f;
    float slipBrake = 3.0f;
    float springs = 35000.0f;
    float dampers = 4000.0f;
    float bikePower = 120.0f;
    float shiftPower = 150.0f;
    float brakePower = 8000.0f;
    Vec3 shiftCentre{0.0f, -0.6f, 0.0f};
    float maxSteerAngle = 30.0f;
    float maxTurn = 1.5f;
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 4000.0f;
    float idleRPM = 700.0f;
    float stiffness = 1.0f;
    bool automaticGear = true;
    std::array<float, 6> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};
    float LimitBackwardSpeed = 60.0f;
    float LimitForwardSpeed = 220.0f;
  };
  struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000.0f;
    float Distance = 0.2f;
  };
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
  Setting setting;
  WheelSetting wheels;
  Look look;
  std::vector<Livery> liveries;
  Shop shop;
};

}  // namespace dg
