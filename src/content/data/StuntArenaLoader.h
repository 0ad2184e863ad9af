#pragma once
// Reads the stunt arena file into a checked StuntArenaData: exactly 10 layouts, each with
// enough checkpoints, and every pose and ramp inside the arena walls.

#include <filesystem>
#include <string>

#include "content/data/StuntArenaData.h"

namespace dg {

class DataNode;

class StuntArenaLoader {
 public:
  static StuntArenaData load(const std::filesystem::path& folder, const std::string& relativePath);
  static StuntArenaData read(const DataNode& root);
};

}  // namespace dg
