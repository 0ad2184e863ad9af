#pragma once
// What the riding screen shows at the end of a ride until the results screen exists: when the
// player crosses the finish, the frame after the standings have frozen the final place and
// time, the gameplay canvas switches to its level-complete panel, which shows them
// ("FINISHED", place p/N, time mm:ss) with a RIDE AGAIN button that loads the level scene
// again (key R does the same, through BikeCamera).

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class CanvasUI_Controller;
class Text;

class RideResultPanel : public Behaviour {
 public:
  Ref<CanvasUI_Controller> canvas;
  Ref<SceneObject> panel;
  Ref<Text> placeText;
  Ref<Text> timeText;

  bool finished() const { return finished_; }
  // Loads the level scene again.
  void RideAgain();

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void onFinish();
  void show();

  bool finished_ = false;
  bool shown_ = false;
};

}  // namespace dg
