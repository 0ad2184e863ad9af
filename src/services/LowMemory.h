#pragma once
// On its first frame: survives scene loads, switches the engine log off (every diagnostic
// line of the game is silent from then on), activates the crash reporter's object, and
// listens for the system's low-memory notice, on which it asks for 85 % of the current
// screen size in each direction, windowed.

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class LowMemory : public Behaviour {
 public:
  static constexpr float kResolutionShare = 0.85f;

  Ref<SceneObject> CrashReporter;

  void start() override;
  void onDestroy() override;

 private:
  void lowMemory();
  uint64_t listener_ = 0;
};

}  // namespace dg
