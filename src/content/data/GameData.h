#pragma once
// Everything the game reads from its data folder, loaded and cross-checked in one go: the race
// tracks (index = track number - 1), the stunt arena, the bikes, the riders and the level
// lists of race, knockout, stunt and PVP mode. data/content.json names the files. Loading either
// succeeds completely or throws DataError naming the file and field; nothing is half loaded,
// so a scene builder that loads first and builds afterwards builds nothing from bad data.

#include <filesystem>
#include <vector>

#include "content/data/BikeCatalog.h"
#include "content/data/OpenMapData.h"
#include "content/data/PvpLevelLoader.h"
#include "content/data/RiderCatalog.h"
#include "content/data/StuntArenaData.h"
#include "content/data/TrackData.h"
#include "state/LevelInfo_class.h"

namespace dg {

class GameData {
 public:
  // Every track is built into the level scene (some 5 MB each).
  static constexpr size_t kMaxTracks = 16;

  std::vector<TrackData> tracks;
  StuntArenaData stuntArena;
  OpenMapData openMap;  // the free ride's map
  BikeCatalog bikes;
  RiderCatalog riders;
  std::vector<LevelInfo_class> raceLevels;
  std::vector<LevelInfo_class> knockOutLevels;
  std::vector<LevelInfo_class> stuntLevels;
  PvpLevels pvpLevels;

  static GameData load(const std::filesystem::path& folder);
  // From the data folder the game was started with (DataDirectory).
  static GameData load();

  // The level list of mode 2 (race), 3 (knockout) or 4 (stunt); empty for other modes.
  const std::vector<LevelInfo_class>& levelsForMode(int mode) const;
};

}  // namespace dg
