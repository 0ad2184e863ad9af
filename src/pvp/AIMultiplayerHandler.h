#pragma once
// The PVP race controller. Holds only what the level run needs so far: the singleton (it
// clears the other run controllers' when created), its level list, and the release of the
// riding controls that the finish line asks for.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class MultiplayerLevelManager;

class AIMultiplayerHandler : public Behaviour {
 public:
  static inline Ref<AIMultiplayerHandler> Instance;

  Ref<MultiplayerLevelManager> LevelManager;

  // Releases throttle, brake, gear shift and steering and switches the bike's particles off.
  void ResetBikeAttributes();

  void awake() override;
};

}  // namespace dg
