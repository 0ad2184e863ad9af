#pragma once
// One PVP level of the race scene's level list: its name, its number in event names, the
// opponents the standings count (1 for a PVP race) and its laps.

#include <string>

namespace dg {

class MultiPlayerLevelClasss {
 public:
  std::string Level_Name;
  int Level_Value = 0;
  int AiCount = 1;
  float Laps = 1.0f;
};

}  // namespace dg
