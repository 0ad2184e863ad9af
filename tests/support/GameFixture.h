#pragma once
// An engine fixture for game logic: the game-wide constants start from their process-start
// values (and are put back afterwards), and startProfile() brings up the profile store with
// its first-run grant, as the boot scene does.

#include "support/EngineFixture.h"

namespace dg {
class PlayerPrefsManager_Script;
}

namespace dg::testing {

class GameFixture : public EngineFixture {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Creates the surviving profile store object and runs its first frame.
  PlayerPrefsManager_Script& startProfile();
};

}  // namespace dg::testing
