#pragma once
// One level of a mode: its number, riders, track, rewards, laps and weather.

#include <string>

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
};

}  // namespace dg
