#pragma once
// Reads one track file (data/tracks/trackN.json) into a checked TrackData. Besides types and
// ranges it checks what the builder relies on: the road is wide enough for the AI riders'
// aim offsets and never runs into itself, everything placed along the road lies within its
// length, jumps do not overlap and stay climbable, hurdles stand on the road, zones beside
// the road keep off it, and the start grid has at least 10 slots that fit the road.
// Any fault throws DataError naming the file and field.

#include <filesystem>
#include <string>

#include "content/data/TrackData.h"

namespace dg {

class DataNode;

class TrackLoader {
 public:
  static TrackData load(const std::filesystem::path& folder, const std::string& relativePath);
  static TrackData read(const DataNode& root);

  static constexpr int kMinStartSlots = 10;
};

}  // namespace dg
