#pragma once
// The riding screen and the results. Holds only what the level run needs so far: whether
// the last finished ride was won (cleared at set-up) and the knock-out of a knockout ride,
// which shows the game-over panel, logs the failure and stops the game.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GamePlayUI_Controller : public Behaviour {
 public:
  static inline Ref<GamePlayUI_Controller> instance;
  static inline bool GameWon = false;

  // The panel that tells a knocked-out rider the ride is over.
  Ref<SceneObject> GameOver_Panel;

  // The fourth hurdle hit of a knockout ride: the ride is lost.
  void hurdleKnockedOut();

  void awake() override;
};

}  // namespace dg
