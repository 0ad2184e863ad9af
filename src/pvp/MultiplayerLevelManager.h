#pragma once
// The level list of the PVP race scene. Holds only what the level run needs so far: the
// current PVP level record, whose number names the finish-line event.

#include "platform/core/Behaviour.h"
#include "pvp/MultiPlayerLevelClasss.h"

namespace dg {

class MultiplayerLevelManager : public Behaviour {
 public:
  MultiPlayerLevelClasss CurrentLevel_OBJ;
};

}  // namespace dg
