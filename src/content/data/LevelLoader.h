#pragma once
// Reads the level list of one mode (data/levels/race.json, knockout.json, stunt.json) into
// LevelInfo_class records in level order, and checks them against what the scene holds: the
// track exists, the start slots of the player and the AI riders exist on its grid and are
// not shared, there are enough AI bikes, a half-lap level uses a track with a half finish,
// a knockout level's hurdle layout exists on its track, and stunt levels have a layout each.
// Race and knockout levels also say how hard they ride: "AiSpeed" [slowest, fastest], the
// computer riders' top speeds in m/s (17 to 24 when absent), and "MudPatches", the indices of
// the track's mud patches laid (all of them when absent).

#include <filesystem>
#include <string>
#include <vector>

#include "state/LevelInfo_class.h"

namespace dg {

class DataNode;

class LevelLoader {
 public:
  enum class Mode { Race, KnockOut, Stunt };

  // What the level records may refer to.
  struct Limits {
    struct Track {
      int startSlots = 0;
      int hurdleLayouts = 0;
      bool halfFinish = false;
      int mudPatches = 0;
    };
    std::vector<Track> tracks;  // index = track number - 1
    int aiBikes = 0;
    int stuntLayouts = 0;
  };

  static constexpr int kRaceLevels = 15;
  static constexpr int kKnockOutLevels = 15;
  static constexpr int kStuntLevels = 10;

  static std::vector<LevelInfo_class> load(const std::filesystem::path& folder,
                                           const std::string& relativePath, Mode mode,
                                           const Limits& limits);
  static std::vector<LevelInfo_class> read(const DataNode& root, Mode mode, const Limits& limits);
};

}  // namespace dg
