#pragma once
// The two riders (data/riders/riders.json, index 0 male, 1 female): body proportions and skin,
// the suits and helmets of the wardrobe, the add-on decals and the helmet prices. Both riders
// offer the same number of suits and helmets, since buying one unlocks it for both.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/data/LiveryPattern.h"
#include "platform/math/Color.h"

namespace dg {

class DataNode;

class RiderCatalog {
 public:
  struct Suit {
    std::string name;
    Color primary;
    Color secondary;
    LiveryPattern pattern = LiveryPattern::Plain;
  };
  struct Helmet {
    std::string name;
    Color shell;
    Color stripe;
    Color visor;
  };
  struct AddOn {
    std::string name;
    Color base;
    Color mark;
  };
  struct Rider {
    std::string name;
    bool female = false;
    Color skin;
    float height = 1.78f;  // metres, standing
    std::vector<Suit> suits;
    std::vector<Helmet> helmets;
    std::vector<AddOn> addOns;
    std::vector<int> Helmet_Price;  // gems, one per helmet
  };

  // The progression rewards grant suit 2 and helmet 2, so both exist.
  static constexpr int kMinSuits = 3;
  static constexpr int kMinHelmets = 3;

  std::array<Rider, 2> riders;

  static RiderCatalog load(const std::filesystem::path& folder, const std::string& relativePath);
  static RiderCatalog read(const DataNode& root);
};

}  // namespace dg
