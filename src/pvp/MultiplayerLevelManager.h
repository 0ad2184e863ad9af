#pragma once
// The level list of the PVP race scene. 0.1 s after it is created it takes the record of
// Constants::CurrentMultiplayerLevel as the level in use (LateAwake); until then the level in
// use is the one the scene stores.

#include <vector>

#include "platform/core/Behaviour.h"
#include "pvp/MultiPlayerLevelClasss.h"

namespace dg {

class MultiplayerLevelManager : public Behaviour {
 public:
  std::vector<MultiPlayerLevelClasss> Level_OBJ;
  MultiPlayerLevelClasss CurrentLevel_OBJ;

  // The record of Constants::CurrentMultiplayerLevel becomes the level in use; an index
  // beyond the list ends the call with an error naming it.
  void SetCurrentLevel();

  void awake() override;
};

}  // namespace dg
