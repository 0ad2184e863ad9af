#pragma once
// The bikes of the game (data/bikes/bikes.json): the five player bikes, the tyre designs they
// share, the surface table every bike's controller matches wheel contacts against (`hitGround`)
// and the AI bikes that can line up in a race (9 to 47).

#include <filesystem>
#include <string>
#include <vector>

#include "content/data/BikeSpec.h"
#include "platform/math/Color.h"
#include "riding/GroundSurface.h"

namespace dg {

class DataNode;

class BikeCatalog {
 public:
  using Surface = GroundSurface;
  struct Tyre {
    std::string name;
    Color tread;
    Color sidewall;
  };
  struct AIBike {
    std::string name;
    Color primary;
    Color secondary;
    int raceNumber = 0;
  };

  static constexpr int kPlayerBikes = 5;
  static constexpr int kLiveries = 5;
  static constexpr int kTyres = 5;
  static constexpr int kMinAIBikes = 9;
  // Every AI bike is built into the level scene; the largest start grid (12 rows of 4) has
  // room for 47 beside the player.
  static constexpr int kMaxAIBikes = 47;
  static constexpr int kMaxSurfaces = 32;

  std::vector<BikeSpec> bikes;
  std::vector<Tyre> tyres;
  std::vector<Surface> surfaces;
  std::vector<AIBike> aiBikes;

  static BikeCatalog load(const std::filesystem::path& folder, const std::string& relativePath);
  static BikeCatalog read(const DataNode& root);
};

}  // namespace dg
