#pragma once
// The six riding buttons of the riding screen, laid out for thumbs on a landscape screen:
// steering left and right in the lower-left corner with the hand brake above them, throttle
// in the lower-right corner with the brake beside it and the boost above. Each is a round
// face with its symbol, a Button whose press and release go to the input relay, and an
// Animator with the states "Pop Out" (shrinks while pressed) and "Pop In" (springs back)
// that the relay plays. The buttons stand under one holder ("RidingButtons"), shown only to a
// player who rides by touch (TouchButtonsShown). Call inside the scene's construction.

#include <array>

#include "content/hud/RidingInputRelay.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class Node;
class Scene;
class SceneObject;

struct RidingButtons {
  std::array<Ref<Button>, kRidingActions> buttons;  // by RidingAction
  Ref<SceneObject> holder;
};

RidingButtons buildRidingButtons(Scene& scene, Node& panel, RidingInputRelay& relay);

// The press animations every riding button shares.
AnimatorControllerPtr ridingButtonAnimations();

}  // namespace dg
