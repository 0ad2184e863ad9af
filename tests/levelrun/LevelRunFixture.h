#pragma once
// A game fixture that opens the small level test scene for one mode and level list and runs
// it past the set-up (0.5 s after the first frame).

#include <vector>

#include "LevelTestScene.h"
#include "support/GameFixture.h"

namespace dg::testing {

class LevelRunFixture : public GameFixture {
 protected:
  LevelRunFixture();
  ~LevelRunFixture() override;

  // Sets mode and level, builds the scene and runs 0.6 s of it.
  GameManager& openLevel(int mode, int level, const std::vector<LevelInfo_class>& levels);

  GameManager* manager = nullptr;
};

}  // namespace dg::testing
