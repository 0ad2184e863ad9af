#pragma once
// Reads the open map file into a checked OpenMapData: the terrain settings in range, at least
// one road of two points inside the map, exactly 16 pickup layouts of 6 to 23 pickups, at
// least four respawn points, and every place on a road naming an existing road at a distance
// within its length (roads are measured along their points; a looped road also along the
// closing leg).

#include <filesystem>
#include <string>

#include "content/data/OpenMapData.h"

namespace dg {

class DataNode;

class OpenMapLoader {
 public:
  static OpenMapData load(const std::filesystem::path& folder, const std::string& relativePath);
  static OpenMapData read(const DataNode& root);
  // Metres along the road's points (and back to the first on a loop).
  static float polylineLength(const OpenMapData::Road& road);
};

}  // namespace dg
