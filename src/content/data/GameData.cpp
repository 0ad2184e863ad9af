/*
 * Loads the data in order of dependency. The index file names the others; tracks, stunt arena,
 * open map, bikes and riders come first, and limitsOf then boils some of them down to the counts
 * that level files are checked against. The level lists come last because they refer to tracks,
 * layouts and AI bikes by number. Everything gathers in a local GameData, so an exception on the
 * way leaves the caller with nothing.
 */
#include "content/data/GameData.h"

#include "content/data/DataDirectory.h"
#include "content/data/DataNode.h"
#include "content/data/LevelLoader.h"
#include "content/data/OpenMapLoader.h"
#include "content/data/StuntArenaLoader.h"
#include "content/data/TrackLoader.h"

namespace dg {

namespace {

// A file named by the index: a plain relative path inside the data folder.
std::string fileField(const DataNode& field) {
  const std::string path = field.asString();
  const std::filesystem::path p(path);
  bool climbs = false;
  // Looks at whole path parts: "levels/../a.json" is refused although it would stay inside the
  // folder, while "a..b.json" passes.
  for (const auto& part : p) climbs = climbs || part == "..";
  if (path.empty() || p.is_absolute() || climbs || p.extension() != ".json") {
    field.fail("\"" + path + "\" is not a .json file inside the data folder");
  }
  return path;
}

// Must run after the tracks, arena and bikes are loaded; on an empty GameData the limits would be
// zero and reject valid levels. The tracks keep their order, so track number n is limits.tracks[n
// - 1].
LevelLoader::Limits limitsOf(const GameData& data) {
  LevelLoader::Limits limits;
  for (const TrackData& t : data.tracks) {
    limits.tracks.push_back({t.grid.slotCount(), static_cast<int>(t.hurdleLayouts.size()),
                             t.halfFinishAt.has_value(), static_cast<int>(t.mudZones.size())});
  }
  limits.aiBikes = static_cast<int>(data.bikes.aiBikes.size());
  limits.stuntLayouts = static_cast<int>(data.stuntArena.layouts.size());
  return limits;
}

}  // namespace

GameData GameData::load(const std::filesystem::path& folder) {
  const DataNode index = DataNode::load(folder, "content.json");
  GameData data;
  for (const DataNode& t : index["tracks"].elements(1, GameData::kMaxTracks)) {
    data.tracks.push_back(TrackLoader::load(folder, fileField(t)));
    // Taken after the push, so the first track gets number 1.
    data.tracks.back().number = static_cast<int>(data.tracks.size());
  }
  data.stuntArena = StuntArenaLoader::load(folder, fileField(index["stuntArena"]));
  data.openMap = OpenMapLoader::load(folder, fileField(index["openMap"]));
  data.bikes = BikeCatalog::load(folder, fileField(index["bikes"]));
  data.riders = RiderCatalog::load(folder, fileField(index["riders"]));
  const LevelLoader::Limits limits = limitsOf(data);
  const DataNode levels = index["levels"];
  data.raceLevels =
      LevelLoader::load(folder, fileField(levels["race"]), LevelLoader::Mode::Race, limits);
  data.knockOutLevels =
      LevelLoader::load(folder, fileField(levels["knockout"]), LevelLoader::Mode::KnockOut, limits);
  data.stuntLevels =
      LevelLoader::load(folder, fileField(levels["stunt"]), LevelLoader::Mode::Stunt, limits);
  // The PVP loader is given just the start slot counts, in track order.
  std::vector<int> trackSlots;
  for (const LevelLoader::Limits::Track& track : limits.tracks)
    trackSlots.push_back(track.startSlots);
  data.pvpLevels = PvpLevelLoader::load(folder, fileField(levels["pvp"]), trackSlots);
  return data;
}

GameData GameData::load() {
  return load(DataDirectory::get());
}

const std::vector<LevelInfo_class>& GameData::levelsForMode(int mode) const {
  // The function returns a reference, so the empty list must outlive the call. The other lists
  // belong to this GameData and last only as long as it does.
  static const std::vector<LevelInfo_class> none;
  switch (mode) {
    case 2:
      return raceLevels;
    case 3:
      return knockOutLevels;
    case 4:
      return stuntLevels;
    default:
      return none;
  }
}

}  // namespace dg
