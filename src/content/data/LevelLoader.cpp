/*
 * Turns a level file into LevelInfo_class records and checks each against what the loaded tracks,
 * bikes and arena offer. load opens the file, read fixes how many levels the mode must have, and
 * one LevelReader handles them in turn, branching into stunt rules or race and knockout rules.
 * Within a level the order of reads matters: the track number selects the limits for laps, grid,
 * hurdles and mud, and the AI count is needed to judge the player's slot. The first fault throws,
 * so no partial list is returned.
 */
#include "content/data/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/data/DataNode.h"

namespace dg {

namespace {

// Caps FirstReward directly and the lower rewards through it.
constexpr int kMaxReward = 1000000;
constexpr int kMaxLaps = 5;
// Computer riders' top speeds (m/s) a level may ask for: a crawl to well past the AI bike's
// reach, which is far below the player's bike's 56 m/s.
constexpr int kSlowestAiSpeed = 5;
constexpr int kFastestAiSpeed = 40;

int levelCount(LevelLoader::Mode mode) {
  switch (mode) {
    case LevelLoader::Mode::Race:
      return LevelLoader::kRaceLevels;
    case LevelLoader::Mode::KnockOut:
      return LevelLoader::kKnockOutLevels;
    case LevelLoader::Mode::Stunt:
      return LevelLoader::kStuntLevels;
  }
  // Reached only by a mode that matches no case; a count of 0 then accepts nothing but an empty
  // list.
  return 0;
}

// Holds what stays the same for all levels of one file. The limits are kept by reference, so a
// reader must not outlive the Limits it was made with; LevelLoader::read uses it only as a local.
class LevelReader {
 public:
  LevelReader(LevelLoader::Mode mode, const LevelLoader::Limits& limits)
      : mode_(mode), limits_(limits) {}

  // number is the level's place in the list, counted from 1.
  LevelInfo_class read(const DataNode& node, int number) const {
    LevelInfo_class level;
    level.Level_Name = node.getString("Level_Name");
    level.Level_Value = node.getInt("Level_Value", 1, 999);
    // The third entry must say 3; a 4 there is refused. The field is fetched again so that the
    // error names Level_Value and not the whole level.
    if (level.Level_Value != number) {
      node["Level_Value"].fail(std::to_string(level.Level_Value) + " but this is level " +
                               std::to_string(number) + "; levels are listed in order");
    }
    level.Weather = readWeather(node["Weather"]);
    level.Moving_Train = node.getBool("Moving_Train", false);
    readRewards(node, level);
    if (mode_ == LevelLoader::Mode::Stunt) {
      readStunt(node, level);
    } else {
      readRace(node, level);
    }
    return level;
  }

 private:
  static std::string readWeather(const DataNode& field) {
    std::string weather = field.asString();
    if (weather != "Green" && weather != "Desert" && weather != "Snow") {
      field.fail("unknown weather \"" + weather + "\" (Green, Desert or Snow)");
    }
    return weather;
  }

  // Each reward read is the ceiling for the next, so the order of these lines matters. With
  // FirstReward 500, a SecondReward of 500 passes and 600 is refused.
  static void readRewards(const DataNode& node, LevelInfo_class& level) {
    level.FirstReward = node.getInt("FirstReward", 0, kMaxReward);
    level.SecondReward = node.getInt("SecondReward", 0, level.FirstReward);
    level.ThirdReward = node.getInt("ThirdReward", 0, level.SecondReward);
    level.OnwardReward = node.getInt("OnwardReward", 0, level.ThirdReward);
  }

  // A stunt level rides layout Level_Value of the arena alone.
  void readStunt(const DataNode& node, LevelInfo_class& level) const {
    if (level.Level_Value > limits_.stuntLayouts) {
      node["Level_Value"].fail("the stunt arena has only " + std::to_string(limits_.stuntLayouts) +
                               " layouts");
    }
    // Equal bounds leave a single legal value, yet the field must still be present; only
    // HurdleValue may be left out. AiSpeed and MudPatches are not read for stunt levels.
    level.TrackNo = node.getInt("TrackNo", 0, 0);
    level.AiCount = node.getInt("AiCount", 0, 0);
    level.PlayerPos = node.getInt("PlayerPos", 1, 1);
    level.HurdleValue = node.getInt("HurdleValue", 0, 0, 0);
    level.Laps = node.getFloat("Laps", 1.0f, 1.0f);
  }

  void readRace(const DataNode& node, LevelInfo_class& level) const {
    // The wide range is a coarse first check. With three tracks, a 4 passes it and gets the
    // clearer message below.
    level.TrackNo = node.getInt("TrackNo", -1000, 1000);
    if (level.TrackNo < 1 || level.TrackNo > static_cast<int>(limits_.tracks.size())) {
      node["TrackNo"].fail("track " + std::to_string(level.TrackNo) + " does not exist");
    }
    // Track numbers start at 1 and the list at 0; the check above keeps this index inside the
    // list.
    const LevelLoader::Limits::Track& track =
        limits_.tracks[static_cast<size_t>(level.TrackNo - 1)];
    level.Laps = readLaps(node["Laps"], track, level.TrackNo);
    readGrid(node, level, track);
    readHurdles(node, level, track);
    readAiSpeed(node, level);
    readMud(node, level, track);
  }

  static void readAiSpeed(const DataNode& node, LevelInfo_class& level) {
    // Without the field both speeds keep the values a new LevelInfo_class starts with.
    if (!node.has("AiSpeed")) return;
    const std::vector<DataNode> range = node["AiSpeed"].elements(2, 2);
    level.AiSpeedMin = range[0].asInt(kSlowestAiSpeed, kFastestAiSpeed);
    level.AiSpeedMax = range[1].asInt(kSlowestAiSpeed, kFastestAiSpeed);
    // Equal speeds are allowed: [20, 20] passes, while [20, 15] is refused and reported at the
    // second element.
    if (level.AiSpeedMax < level.AiSpeedMin) {
      range[1].fail("the fastest top speed is below the slowest, " +
                    std::to_string(level.AiSpeedMin));
    }
  }

  static void readMud(const DataNode& node, LevelInfo_class& level,
                      const LevelLoader::Limits::Track& track) {
    level.MudPatches.clear();
    if (!node.has("MudPatches")) {
      // A missing field means every patch of the track, so 3 patches give 0, 1 and 2. An empty
      // list in the file means none.
      for (int i = 0; i < track.mudPatches; ++i) level.MudPatches.push_back(i);
      return;
    }
    for (const DataNode& patch : node["MudPatches"].elements()) {
      const int index = patch.asInt(-1000, 1000);
      if (index < 0 || index >= track.mudPatches) {
        patch.fail("mud patch " + std::to_string(index) + " does not exist; track " +
                   std::to_string(level.TrackNo) + " has patches 0.." +
                   std::to_string(track.mudPatches - 1));
      }
      // Indexes may come in any order and are kept in it, but each may appear only once.
      if (std::find(level.MudPatches.begin(), level.MudPatches.end(), index) !=
          level.MudPatches.end()) {
        patch.fail("mud patch " + std::to_string(index) + " is listed twice");
      }
      level.MudPatches.push_back(index);
    }
  }

  static float readLaps(const DataNode& field, const LevelLoader::Limits::Track& track,
                        int trackNo) {
    const float laps = field.asFloat(0.5f, kMaxLaps);
    // 0.5 is exact in binary, so comparing with == is reliable. Other fractions, such as 0.75 or
    // 1.5, pass the range check and fail the whole-number test.
    if (laps == 0.5f) {
      if (!track.halfFinish)
        field.fail("a half-lap level needs a half finish; track " + std::to_string(trackNo) +
                   " has none");
    } else if (laps != std::floor(laps)) {
      field.fail("laps are whole numbers, or 0.5 for a half lap");
    }
    return laps;
  }

  // The run controller puts the player in slot PlayerPos and the AI riders in the slots after
  // slot 1 when the player has it, else in the first AiCount slots.
  void readGrid(const DataNode& node, LevelInfo_class& level,
                const LevelLoader::Limits::Track& track) const {
    level.AiCount = node.getInt("AiCount", 0, 1000);
    if (level.AiCount > limits_.aiBikes) {
      node["AiCount"].fail(std::to_string(level.AiCount) + " AI riders but the scene has " +
                           std::to_string(limits_.aiBikes) + " AI bikes");
    }
    // The extra one is the player: 12 start slots take at most 11 AI riders.
    if (level.AiCount + 1 > track.startSlots) {
      node["AiCount"].fail(std::to_string(level.AiCount + 1) + " riders do not fit the " +
                           std::to_string(track.startSlots) + " start slots of track " +
                           std::to_string(level.TrackNo));
    }
    level.PlayerPos = node.getInt("PlayerPos", 1, track.startSlots);
    // With 5 AI riders, slot 1 works because they move to slots 2 to 6, and slot 6 or later works
    // because they fill 1 to 5. Slot 3 would hold two riders.
    if (level.PlayerPos != 1 && level.PlayerPos <= level.AiCount) {
      node["PlayerPos"].fail("start slot " + std::to_string(level.PlayerPos) +
                             " is also given to AI rider " + std::to_string(level.PlayerPos) +
                             "; use 1 or a slot behind the " + std::to_string(level.AiCount) +
                             " AI riders");
    }
  }

  void readHurdles(const DataNode& node, LevelInfo_class& level,
                   const LevelLoader::Limits::Track& track) const {
    // Outside knockout the field may be absent or 0, nothing else.
    if (mode_ != LevelLoader::Mode::KnockOut) {
      level.HurdleValue = node.getInt("HurdleValue", 0, 0, 0);
      return;
    }
    level.HurdleValue = node.getInt("HurdleValue", -1000, 1000);
    // Layouts count from 0, unlike tracks: 3 layouts allow 0 to 2. A track without layouts
    // therefore cannot be used for knockout.
    if (level.HurdleValue < 0 || level.HurdleValue >= track.hurdleLayouts) {
      node["HurdleValue"].fail("hurdle layout " + std::to_string(level.HurdleValue) +
                               " does not exist; track " + std::to_string(level.TrackNo) +
                               " has layouts 0.." + std::to_string(track.hurdleLayouts - 1));
    }
  }

  LevelLoader::Mode mode_;
  const LevelLoader::Limits& limits_;
};

}  // namespace

std::vector<LevelInfo_class> LevelLoader::load(const std::filesystem::path& folder,
                                               const std::string& relativePath, Mode mode,
                                               const Limits& limits) {
  return read(DataNode::load(folder, relativePath), mode, limits);
}

std::vector<LevelInfo_class> LevelLoader::read(const DataNode& root, Mode mode,
                                               const Limits& limits) {
  const size_t count = static_cast<size_t>(levelCount(mode));
  const LevelReader reader(mode, limits);
  std::vector<LevelInfo_class> levels;
  int number = 1;
  // Too few or too many levels fail here before any is read. The number rises with each entry,
  // which ties Level_Value to the position in the list.
  for (const DataNode& node : root["levels"].elements(count, count))
    levels.push_back(reader.read(node, number++));
  return levels;
}

}  // namespace dg
