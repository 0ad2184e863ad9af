#pragma once
// The riding tuning of the player bikes, read from the bike data file (data/bikes/bikes.json):
// per bike its name, body mass, BikeControl::BikeSetting numbers ("setting") and wheel
// settings ("wheels"). A field the file leaves out keeps the controller's default; a field
// of the wrong type or out of range, or a file that cannot be read, throws BikeDataError
// naming the file and the field. Nothing else of the file (looks, liveries) is read here.

#include <stdexcept>
#include <string>
#include <vector>

#include "riding/BikeControl.h"

namespace dg {

class BikeDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BikeTuning {
  std::string name;
  float mass = 150.0f;
  BikeControl::BikeSetting setting;
  BikeControl::WheelSetting wheels;
};

std::vector<BikeTuning> loadBikeTunings(const std::string& path);
// The same from text already read (path only names the source in errors).
std::vector<BikeTuning> parseBikeTunings(const std::string& text, const std::string& path);

}  // namespace dg
