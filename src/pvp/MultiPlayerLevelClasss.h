#pragma once
// One PVP level. Holds only what the level run needs so far: its number.

#include <string>

namespace dg {

class MultiPlayerLevelClasss {
 public:
  std::string Level_Name;
  int Level_Value = 0;
};

}  // namespace dg
