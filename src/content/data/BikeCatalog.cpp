/*
 * Reads the bike catalogue from a data tree into plain structs. load fetches the tree and read
 * walks it, with one small reader for each nested block. Every number is asked for with its lowest
 * and highest allowed value and every list with its smallest and largest count, so the limits
 * stand beside the fields they guard. Lists keep the order of the data, and other code depends on
 * that order.
 */
#include "content/data/BikeCatalog.h"

#include "content/data/DataNode.h"

namespace dg {

namespace {

// The ceiling for every price in the catalogue, whether of a bike, a livery, a tyre or an upgrade.
constexpr int kMaxPrice = 10000000;

BikeTuning readSetting(const DataNode& s) {
  BikeTuning out;
  out.maxWheelie = s.getFloat("maxWheelie", 0.0f, 80.0f);
  out.speedWheelie = s.getFloat("speedWheelie", 0.0f, 200.0f);
  out.slipBrake = s.getFloat("slipBrake", 1.0f, 20.0f);
  out.springs = s.getFloat("springs", 1000.0f, 200000.0f);
  out.dampers = s.getFloat("dampers", 100.0f, 50000.0f);
  out.bikePower = s.getFloat("bikePower", 1.0f, 1000.0f);
  out.shiftPower = s.getFloat("shiftPower", 1.0f, 1000.0f);
  out.brakePower = s.getFloat("brakePower", 100.0f, 100000.0f);
  out.shiftCentre = s.getVec3("shiftCentre");
  out.maxSteerAngle = s.getFloat("maxSteerAngle", 5.0f, 60.0f);
  out.maxTurn = s.getFloat("maxTurn", 0.0f, 5.0f);
  out.shiftDownRPM = s.getFloat("shiftDownRPM", 100.0f, 10000.0f);
  // The limits of the engine speeds hang on each other, so shiftDownRPM must be read first. If it
  // is 4000, shiftUpRPM may run from 4000 to 10000 and idleRPM from 100 to 4000, which keeps idle
  // <= down <= up.
  out.shiftUpRPM = s.getFloat("shiftUpRPM", out.shiftDownRPM, 10000.0f);
  out.idleRPM = s.getFloat("idleRPM", 100.0f, out.shiftDownRPM);
  out.stiffness = s.getFloat("stiffness", 0.1f, 10.0f);
  out.automaticGear = s.getBool("automaticGear");
  // Exactly six ratios. The first must be negative and the other five positive, and the limits of
  // 0.1 either side keep a ratio of zero out.
  const auto gears = s["gears"].elements(6, 6);
  out.gears[0] = gears[0].asFloat(-50.0f, -0.1f);
  for (size_t g = 1; g < 6; ++g) out.gears[g] = gears[g].asFloat(0.1f, 50.0f);
  out.LimitBackwardSpeed = s.getFloat("LimitBackwardSpeed", 1.0f, 500.0f);
  out.LimitForwardSpeed = s.getFloat("LimitForwardSpeed", 1.0f, 1000.0f);
  return out;
}

WheelTuning readWheels(const DataNode& w) {
  WheelTuning out;
  out.Radius = w.getFloat("Radius", 0.2f, 0.6f);
  out.Weight = w.getFloat("Weight", 1.0f, 10000.0f);
  out.Distance = w.getFloat("Distance", 0.05f, 0.6f);
  return out;
}

BikeSpec::Exhaust readExhaust(const DataNode& field) {
  const std::string side = field.asString();
  if (side == "left") return BikeSpec::Exhaust::Left;
  if (side == "right") return BikeSpec::Exhaust::Right;
  if (side == "twin") return BikeSpec::Exhaust::Twin;
  // fail must not return: it is the last statement of a function that owes its caller a value. The
  // message repeats the text found and lists the three accepted words.
  field.fail("unknown exhaust \"" + side + "\" (left, right or twin)");
}

BikeSpec::Look readLook(const DataNode& l) {
  BikeSpec::Look out;
  out.frame = l.getColor("frame");
  out.plastics = l.getColor("plastics");
  out.seat = l.getColor("seat");
  out.wheelbase = l.getFloat("wheelbase", 1.2f, 1.8f);
  out.seatHeight = l.getFloat("seatHeight", 0.7f, 1.1f);
  out.tankSize = l.getFloat("tankSize", 0.6f, 1.5f);
  out.exhaust = readExhaust(l["exhaust"]);
  out.raceNumber = l.getInt("raceNumber", 0, 999);
  return out;
}

BikeSpec::Livery readLivery(const DataNode& l) {
  BikeSpec::Livery out;
  out.name = l.getString("name");
  out.primary = l.getColor("primary");
  out.secondary = l.getColor("secondary");
  out.pattern = readLiveryPattern(l["pattern"]);
  return out;
}

// Asks for exactly count entries, so a caller may index the result up to count - 1 without a test
// of its own.
std::vector<int> readPrices(const DataNode& list, size_t count) {
  std::vector<int> out;
  for (const DataNode& p : list.elements(count, count)) out.push_back(p.asInt(0, kMaxPrice));
  return out;
}

// The fixed count of 3 is what makes the three index reads below valid.
std::array<int, 3> readUpgradePrices(const DataNode& list) {
  const std::vector<int> prices = readPrices(list, 3);
  return {prices[0], prices[1], prices[2]};
}

BikeSpec::Shop readShop(const DataNode& s) {
  BikeSpec::Shop out;
  out.BikePrice = s.getInt("BikePrice", 0, kMaxPrice);
  // kLiveries and kTyres also set the lengths of the livery and tyre lists, so a price and the
  // item at the same index belong together.
  out.TexturePrice = readPrices(s["TexturePrice"], BikeCatalog::kLiveries);
  out.TyrePrice = readPrices(s["TyrePrice"], BikeCatalog::kTyres);
  out.BikeUpgradeEngine = readUpgradePrices(s["BikeUpgradeEngine"]);
  out.BikeUpgradeTyre = readUpgradePrices(s["BikeUpgradeTyre"]);
  out.BikeUpgradeBrake = readUpgradePrices(s["BikeUpgradeBrake"]);
  out.BikeUpgradeSuspension = readUpgradePrices(s["BikeUpgradeSuspension"]);
  return out;
}

BikeSpec readBike(const DataNode& b) {
  BikeSpec out;
  out.name = b.getString("name");
  out.mass = b.getFloat("mass", 50.0f, 1000.0f);
  out.setting = readSetting(b["setting"]);
  out.wheels = readWheels(b["wheels"]);
  out.look = readLook(b["look"]);
  // Every bike carries the same number of liveries, so a livery index that is valid for one bike
  // is valid for all.
  for (const DataNode& l : b["liveries"].elements(BikeCatalog::kLiveries, BikeCatalog::kLiveries)) {
    out.liveries.push_back(readLivery(l));
  }
  out.shop = readShop(b["shop"]);
  return out;
}

}  // namespace

BikeCatalog BikeCatalog::load(const std::filesystem::path& folder,
                              const std::string& relativePath) {
  return read(DataNode::load(folder, relativePath));
}

// The order of two lists matters outside: IntroductionBuilder picks a bike by its index, and
// TouchBikeAssembly takes the first two grounded surfaces for its tyre dust. Moving entries in the
// data changes both.
BikeCatalog BikeCatalog::read(const DataNode& root) {
  BikeCatalog catalog;
  for (const DataNode& b : root["bikes"].elements(kPlayerBikes, kPlayerBikes))
    catalog.bikes.push_back(readBike(b));
  for (const DataNode& t : root["tyres"].elements(kTyres, kTyres)) {
    catalog.tyres.push_back({t.getString("name"), t.getColor("tread"), t.getColor("sidewall")});
  }
  for (const DataNode& s : root["surfaces"].elements(1, kMaxSurfaces)) {
    // The values fill the struct by position, so they must keep the order in which its members are
    // declared. The tyres and the rivals' bikes are filled the same way.
    catalog.surfaces.push_back(
        {s.getString("tag"), s.getBool("grounded"), s.getColor("brakeColor")});
  }
  for (const DataNode& a : root["aiBikes"].elements(kMinAIBikes, kMaxAIBikes)) {
    catalog.aiBikes.push_back({a.getString("name"), a.getColor("primary"), a.getColor("secondary"),
                               a.getInt("raceNumber", 0, 999)});
  }
  return catalog;
}

}  // namespace dg
