#pragma once
// Reads one track file (data/tracks/trackN.json) into a checked TrackData. Besides types and
// ranges it checks what the builder relies on: the road is wide enough for the AI riders'
// aim offsets and never runs into itself, everything placed along the road lies within its
// length, jumps do not overlap and stay climbable, loops stand on straights on lanes within the
// road and out of the AI riders' reach, hurdles stand on the road (never on a loop's lane nor
// just past its way out), zones beside the road keep off it, and the start grid has at least 10
// slots that fit the road. It also keeps a track within what a ride can build and a rider can
// finish: a bounded road length and number of entries in each list, and no climb or descent of
// the road steeper than every bike can ride.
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
  // The three tracks of the game are 1.5 to 2 km long; the road's checks and the level's
  // navigation mesh grow with the length (the clearance check with its square).
  static constexpr float kMaxRoadLength = 6000.0f;
  static constexpr int kMaxControlPoints = 400;
  // Entries of each list placed along the road (jumps, zones, areas, hurdles of a layout).
  static constexpr int kMaxPlacements = 40;
  static constexpr int kMaxHurdleLayouts = 20;
  // The weakest bike climbs a 20 degree slope from a standstill and stalls on 25; 15 degrees
  // (a rise of 27 m per 100 m) leaves room for one slowed by a bend or mud before it.
  static constexpr float kMaxRoadGradient = 0.268f;
};

}  // namespace dg
