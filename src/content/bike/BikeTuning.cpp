/*
 * Turns the JSON text of the bike data into a list of BikeTuning, in file order. loadBikeTunings
 * reads the file and hands its text to parseBikeTunings, which calls readBike for each entry; that
 * wraps the entry and its two sections in a Reader. Each Reader method checks one field and writes
 * it over the default already in the target. The first bad value throws, so a caller gets the
 * complete list or none.
 */
#include "content/bike/BikeTuning.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace dg {

namespace {

using Json = nlohmann::json;

// Checks and copies the fields of one JSON object. It keeps only a reference, so the parsed
// document must outlive it; where_ is the path put before the field name in errors.
class Reader {
 public:
  Reader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

  void number(const char* field, float& out, float min, float max) const {
    const Json* v = find(field);
    if (!v) return;
    if (!v->is_number()) fail(field, "is not a number");
    const float value = v->get<float>();
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // too.
    if (!(value >= min && value <= max)) {
      fail(field, "is " + v->dump() + ", outside " + std::to_string(min) + " .. " + std::to_string(max));
    }
    out = value;
  }

  void flag(const char* field, bool& out) const {
    const Json* v = find(field);
    if (!v) return;
    if (!v->is_boolean()) fail(field, "is not true or false");
    out = v->get<bool>();
  }

  // Checks the shape only; the three components have no range limits.
  void vector(const char* field, Vec3& out) const {
    const Json* v = find(field);
    if (!v) return;
    if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() ||
        !(*v)[2].is_number()) {
      fail(field, "is not a list of three numbers");
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  }

  void gears(const char* field, std::vector<float>& out) const {
    const Json* v = find(field);
    if (!v) return;
    if (!v->is_array() || v->size() < 2) fail(field, "is not a list of at least two ratios");
    // Gathered in a local list, so out keeps its old ratios unless the whole list passes.
    std::vector<float> ratios;
    for (const Json& r : *v) {
      if (!r.is_number()) fail(field, "holds a ratio that is not a number");
      ratios.push_back(r.get<float>());
    }
    // Index 0 is reverse and the rest are forward gears: [-3, 2.5, 1.8] passes, while [2.5, 1.8]
    // fails here. A zero ratio is refused in either place.
    if (!(ratios[0] < 0.0f)) fail(field, "must start with the (negative) reverse ratio");
    for (size_t i = 1; i < ratios.size(); ++i) {
      if (!(ratios[i] > 0.0f)) fail(field, "has a forward ratio that is not positive");
    }
    out = std::move(ratios);
  }

  // Never returns, which is why the callers go on to use the value without an else branch.
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw BikeDataError(where_ + "." + field + " " + problem);
  }

 private:
  const Json* find(const char* field) const {
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
  }

  const Json& object_;
  std::string where_;
};

void readSetting(const Reader& r, BikeControl::BikeSetting& s) {
  r.number("maxWheelie", s.maxWheelie, 0.0f, 90.0f);
  r.number("speedWheelie", s.speedWheelie, 0.0f, 500.0f);
  r.number("slipBrake", s.slipBrake, 0.01f, 100.0f);
  r.number("springs", s.springs, 1.0f, 1e7f);
  r.number("dampers", s.dampers, 0.0f, 1e6f);
  r.number("bikePower", s.bikePower, 0.0f, 10000.0f);
  r.number("shiftPower", s.shiftPower, 0.0f, 10000.0f);
  r.number("brakePower", s.brakePower, 0.0f, 1e6f);
  r.vector("shiftCentre", s.shiftCentre);
  r.number("maxSteerAngle", s.maxSteerAngle, 1.0f, 80.0f);
  r.number("maxTurn", s.maxTurn, 0.0f, 10.0f);
  r.number("shiftDownRPM", s.shiftDownRPM, 0.0f, 20000.0f);
  r.number("shiftUpRPM", s.shiftUpRPM, 1.0f, 20000.0f);
  r.number("idleRPM", s.idleRPM, 0.0f, 20000.0f);
  r.number("stiffness", s.stiffness, 0.01f, 100.0f);
  r.flag("automaticGear", s.automaticGear);
  r.gears("gears", s.gears);
  r.number("LimitBackwardSpeed", s.LimitBackwardSpeed, 0.0f, 1000.0f);
  r.number("LimitForwardSpeed", s.LimitForwardSpeed, 0.0f, 1000.0f);
  // Needs both values, so it runs after the fields are read and also covers defaults: a file that
  // sets only idleRPM can fail here, and the error then names shiftUpRPM.
  if (!(s.shiftUpRPM > s.idleRPM)) r.fail("shiftUpRPM", "must be above idleRPM");
}

void readWheels(const Reader& r, BikeControl::WheelSetting& w) {
  r.number("Radius", w.Radius, 0.05f, 2.0f);
  r.number("Weight", w.Weight, 0.1f, 100000.0f);
  r.number("Distance", w.Distance, 0.0f, 2.0f);
}

// An absent section gives null and leaves its defaults in place; one that is present but not an
// object is an error.
const Json* section(const Json& bike, const Reader& r, const char* name) {
  auto it = bike.find(name);
  if (it == bike.end()) return nullptr;
  if (!it->is_object()) r.fail(name, "is not an object");
  return &*it;
}

BikeTuning readBike(const Json& bike, const std::string& where) {
  if (!bike.is_object()) throw BikeDataError(where + " is not an object");
  const Reader r(bike, where);
  BikeTuning t;
  auto name = bike.find("name");
  // The name is the only required field; everything else falls back to a default.
  if (name == bike.end() || !name->is_string()) r.fail("name", "is missing or not text");
  t.name = name->get<std::string>();
  r.number("mass", t.mass, 1.0f, 100000.0f);
  if (const Json* setting = section(bike, r, "setting")) {
    readSetting(Reader(*setting, where + ".setting"), t.setting);
  }
  if (const Json* wheels = section(bike, r, "wheels")) {
    readWheels(Reader(*wheels, where + ".wheels"), t.wheels);
  }
  return t;
}

}  // namespace

std::vector<BikeTuning> parseBikeTunings(const std::string& text, const std::string& path) {
  // With exceptions switched off, bad syntax yields a discarded value, which becomes a
  // BikeDataError like the other failures.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw BikeDataError(path + ": not valid JSON");
  auto bikes = root.find("bikes");
  if (!root.is_object() || bikes == root.end() || !bikes->is_array()) {
    throw BikeDataError(path + ": bikes is missing or not a list");
  }
  std::vector<BikeTuning> result;
  for (size_t i = 0; i < bikes->size(); ++i) {
    // The index leads the reader to the entry, as in "bikes[1].setting.maxTurn is 12, outside
    // 0.000000 .. 10.000000" after the path.
    result.push_back(readBike((*bikes)[i], path + ": bikes[" + std::to_string(i) + "]"));
  }
  return result;
}

std::vector<BikeTuning> loadBikeTunings(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw BikeDataError(path + ": cannot be read");
  std::ostringstream text;
  // An empty file yields empty text, which the parser then reports as not valid JSON.
  text << in.rdbuf();
  return parseBikeTunings(text.str(), path);
}

}  // namespace dg
