#pragma once
// The opening of a ride. Holds only what the level run needs so far: 0.25 s after its first
// frame a stunt ride starts at once; a race or knockout ride flies the start camera and
// counts 3-2-1-GO in real time, then releases the bikes. On the first day the count waits
// for ForFirstTime, which ends the first day.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameManager;

class GamePlayLoadingGo : public Behaviour {
 public:
  static inline Ref<GamePlayLoadingGo> Instance;

  Ref<GameManager> GameManager_REF;
  bool DontPlay = false;
  // Real seconds before the count begins, and per step of it.
  float DeactivationTime = 1.0f;
  float StepTime = 1.0f;

  void LateStart();
  void ForFirstTime();
  void startitmanual();

  void awake() override;
  void start() override;

 private:
  Routine Loading_321_G0_IEnum_NEW();
};

}  // namespace dg
