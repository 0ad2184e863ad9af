#pragma once
// Shows the riding buttons only to a player who rides by touch: on a touch screen, after the
// first touch, or when the game is told to assume a touch screen (--touch-buttons). In a
// desktop window ridden with keys or a game controller they would only cover the view.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class TouchButtonsShown : public Behaviour {
 public:
  Ref<SceneObject> buttons;  // the holder of the riding buttons

  void update() override;
};

}  // namespace dg
