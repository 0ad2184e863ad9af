#pragma once
// One level of a mode: its number, riders, track, rewards, laps and weather, and how hard it
// rides: the computer riders' top speeds and the track's mud patches laid for it.

#include <string>
#include <vector>

namespace dg {

class LevelInfo_class {
 public:
  std::string Level_Name;
  int Level_Value = 0;
  int AiCount = 0;
  int PlayerPos = 0;
  int TrackNo = 0;
  int FirstReward = 3000;
  int SecondReward = 2500;
  int ThirdReward = 1500;
  int OnwardReward = 500;
  int HurdleValue = 0;
  float Laps = 0.0f;  // 0.5 is a half-lap race ending at the half finish
  std::string Weather;
  bool Moving_Train = false;
  // Each computer rider's top speed (m/s) is a whole number drawn from AiSpeedMin..AiSpeedMax.
  int AiSpeedMin = 17;
  int AiSpeedMax = 24;
  // The track's mud patches laid for this level, by index.
  std::vector<int> MudPatches;
};

}  // namespace dg
