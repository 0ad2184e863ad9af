#pragma once
// One level button of the level-selection screen. Holds only what the level run needs so far:
// LU, the index (level number - 1) of the highest unlocked level of the current mode.

namespace dg {

class LevelButton_Class {
 public:
  static inline int LU = 0;
};

}  // namespace dg
