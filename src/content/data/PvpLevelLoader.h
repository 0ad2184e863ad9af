#pragma once
// Reads the PVP levels (data/levels/pvp.json): the cash a won race pays, and ten levels in
// order, each a lap race of the player against one opponent on a race track. Checked against
// the tracks: the track exists, the laps are whole (the finish is the track's lap gate) and
// the two start slots exist on its grid and differ.

#include <filesystem>
#include <string>
#include <vector>

#include "pvp/MultiPlayerLevelClasss.h"

namespace dg {

class DataNode;

struct PvpLevel {
  MultiPlayerLevelClasss record;
  int TrackNo = 1;
  std::string Weather;
  int PlayerSlot = 1;  // start slots on the track's grid, from 1
  int OpponentSlot = 2;
};

struct PvpLevels {
  int CashReward = 0;
  std::vector<PvpLevel> levels;
};

class PvpLevelLoader {
 public:
  static constexpr int kLevels = 10;

  // Start slots per track, index = track number - 1.
  static PvpLevels load(const std::filesystem::path& folder, const std::string& relativePath,
                        const std::vector<int>& trackSlots);
  static PvpLevels read(const DataNode& root, const std::vector<int>& trackSlots);
};

}  // namespace dg
