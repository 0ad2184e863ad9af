#pragma once
// Starts the set-up of the level scene: 0.5 s after its first frame it has the run controller
// set the ride up (the level list has chosen its record by then) and, on the very first day,
// starts the first-time opening.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameManager;
class GamePlayLoadingGo;

class LevelHandler : public Behaviour {
 public:
  Ref<dg::GameManager> GameManager;
  Ref<dg::GamePlayLoadingGo> GamePlayLoadingGo;
  Ref<SceneObject> GamePlayObject;

  // Shows the gameplay object (bound to a button or animation event).
  void EnableGameplay();

  void awake() override;
  void start() override;

 private:
  void LateStart();
};

}  // namespace dg
