/*
 * Builds the PVP levels from their data node. PvpLevelLoader::load opens the file and hands its
 * root to read, which takes the reward and then passes each level to readLevel with the number its
 * place in the list calls for. readLevel checks the record against that number and against the
 * start slots of the track it names.
 */
#include "content/data/PvpLevelLoader.h"

#include <cmath>

#include "content/data/DataNode.h"
#include "content/textures/Weather.h"

namespace dg {

namespace {

constexpr int kMaxReward = 1000000;
constexpr int kMaxLaps = 5;

PvpLevel readLevel(const DataNode& node, int number, const std::vector<int>& trackSlots) {
  PvpLevel level;
  MultiPlayerLevelClasss& record = level.record;
  record.Level_Name = node.getString("Level_Name");
  record.Level_Value = node.getInt("Level_Value", 1, 999);
  // The written number must match the place in the list, so a swapped or copied entry fails here.
  if (record.Level_Value != number) {
    node["Level_Value"].fail(std::to_string(record.Level_Value) + " but this is level " +
                             std::to_string(number) + "; levels are listed in order");
  }
  record.AiCount = node.getInt("AiCount", 1, 1);
  record.Laps = node.getFloat("Laps", 1.0f, static_cast<float>(kMaxLaps));
  // Laps is a float in the record, so 2.5 would pass the range alone.
  if (record.Laps != std::floor(record.Laps)) node["Laps"].fail("PVP laps are whole numbers");
  level.TrackNo = node.getInt("TrackNo", 1, static_cast<int>(trackSlots.size()));
  const std::string weather = node.getString("Weather");
  // The name must survive the trip to a weather value and back unchanged, so text that merely
  // converts to some weather is still refused.
  if (weather != weatherName(weatherFromName(weather))) {
    node["Weather"].fail("unknown weather \"" + weather + "\" (Green, Desert or Snow)");
  }
  level.Weather = weather;
  // TrackNo counts from 1 and the vector from 0.
  const int slots = trackSlots[static_cast<size_t>(level.TrackNo - 1)];
  level.PlayerSlot = node.getInt("PlayerSlot", 1, slots);
  level.OpponentSlot = node.getInt("OpponentSlot", 1, slots);
  if (level.OpponentSlot == level.PlayerSlot) {
    node["OpponentSlot"].fail("start slot " + std::to_string(level.OpponentSlot) +
                              " is the player's too");
  }
  return level;
}

}  // namespace

PvpLevels PvpLevelLoader::load(const std::filesystem::path& folder, const std::string& relativePath,
                               const std::vector<int>& trackSlots) {
  return read(DataNode::load(folder, relativePath), trackSlots);
}

PvpLevels PvpLevelLoader::read(const DataNode& root, const std::vector<int>& trackSlots) {
  PvpLevels out;
  out.CashReward = root.getInt("CashReward", 0, kMaxReward);
  int number = 1;
  for (const DataNode& node : root["levels"].elements(kLevels, kLevels))
    out.levels.push_back(readLevel(node, number++, trackSlots));
  return out;
}

}  // namespace dg
