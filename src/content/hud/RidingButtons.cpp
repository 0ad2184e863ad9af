/*
 * Builds the round riding buttons from one table and wires them to the input relay. A button's
 * press and release reach the relay under the Button source, and the relay is given the button's
 * animator in the slot of its action, so a key or controller press pops the same button. The pop
 * clips sit in one controller, made on first use and shared.
 */
#include "content/hud/RidingButtons.h"

#include <memory>
#include <string>

#include "content/hud/HudSprites.h"
#include "content/hud/TouchButtonsShown.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kPopSeconds = 0.08f;
constexpr float kPressedScale = 0.86f;

// A row needs a symbol or a label: buildButton looks at the symbol first and reads the label when
// there is none.
struct ButtonLook {
  RidingAction action;
  const char* name;
  Place place;
  Color face;
  SpritePtr symbol;   // a picture on the face, or
  const char* label;  // a word
};

AnimationClipPtr scaleClip(const std::string& name, float from, float to) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = kPopSeconds;
  clip->tracks.push_back(
      {"", AnimatedProperty::LocalScale, {{0.0f, {from, from, 1}}, {kPopSeconds, {to, to, 1}}}});
  return clip;
}

Button& buildButton(UiBuilder& ui, Node& panel, const ButtonLook& look) {
  Image& face = ui.image(panel, look.name, look.place, HudSprites::disc(), look.face);
  Image& rim =
      ui.image(face.node(), "Rim", Place::fill(), HudSprites::ring(), Color(1, 1, 1, 0.75f));
  // The rim lies over the face, which carries the Button, so it must not take the touch itself.
  // The symbol is set the same way below.
  rim.raycastTarget = false;
  // Symbol and lettering scale with the button's width: 240 gives a symbol of 100.8, 180 gives a
  // font size of 36.
  const float side = look.place.size.x;
  if (look.symbol) {
    ui.image(face.node(), "Symbol", Place::centred({side * 0.42f, side * 0.42f}), look.symbol)
        .raycastTarget = false;
  } else {
    ui.label(face.node(), look.label, Place::fill(14, 14, 14, 14), static_cast<int>(side * 0.2f),
             Color::white(), TextAnchor::MiddleCenter, true);
  }
  Button& button = face.object().addComponent<Button>();
  button.pressedColor = Color(1, 1, 1, 1);  // the pop animation shows the press
  face.object().addComponent<Animator>().controller = ridingButtonAnimations();
  return button;
}

}  // namespace

AnimatorControllerPtr ridingButtonAnimations() {
  // Each pop clip starts at the scale where the other ends, 1 to 0.86 and back, so a full press
  // and release shows no jump. Idle has no clip, so a button that was never pressed stays still.
  static const AnimatorControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    const std::string out(Constants::PressedAnimation), in(Constants::UnPressedAnimation);
    c->states = {{"Idle", nullptr, 1.0f},
                 {out, scaleClip(out, 1.0f, kPressedScale), 1.0f},
                 {in, scaleClip(in, kPressedScale, 1.0f), 1.0f}};
    c->defaultState = "Idle";
    return c;
  }();
  return controller;
}

RidingButtons buildRidingButtons(Scene& scene, Node& panel, RidingInputRelay& relay) {
  const Color steer(0.08f, 0.1f, 0.14f, 0.55f), go(0.1f, 0.55f, 0.2f, 0.7f),
      stop(0.7f, 0.12f, 0.1f, 0.7f);
  const Color nitro(0.1f, 0.35f, 0.85f, 0.7f), skid(0.85f, 0.55f, 0.1f, 0.7f);
  // Offsets count from the anchor corner, {1, 0} being lower right. Left and right stand 250 apart
  // and are 220 wide, which leaves a gap of 30; keep such gaps when resizing a button.
  const ButtonLook looks[] = {
      {RidingAction::Throttle, "ThrottleButton", Place::at({1, 0}, {-56, 56}, {240, 240}), go,
       HudSprites::arrow(ArrowDirection::Up), nullptr},
      {RidingAction::Brake, "BrakeButton", Place::at({1, 0}, {-326, 48}, {200, 200}), stop,
       HudSprites::arrow(ArrowDirection::Down), nullptr},
      {RidingAction::Left, "LeftButton", Place::at({0, 0}, {56, 56}, {220, 220}), steer,
       HudSprites::arrow(ArrowDirection::Left), nullptr},
      {RidingAction::Right, "RightButton", Place::at({0, 0}, {306, 56}, {220, 220}), steer,
       HudSprites::arrow(ArrowDirection::Right), nullptr},
      {RidingAction::Boost, "BoostButton", Place::at({1, 0}, {-86, 326}, {180, 180}), nitro,
       nullptr, "NITRO"},
      {RidingAction::HandBrake, "HandBrakeButton", Place::at({0, 0}, {96, 306}, {160, 160}), skid,
       nullptr, "DRIFT"},
  };
  UiBuilder ui(scene);
  RidingButtons made;
  SceneObject& holder = ui.element(panel, "RidingButtons", Place::fill());
  made.holder = holder;
  const bool touch = Engine::current().input().touchScreen();
  holder.setActive(touch);
  // The component goes on the panel, not on the holder it is given, so it does not go inactive
  // together with the holder.
  panel.object().addComponent<TouchButtonsShown>().buttons = holder;
  // The handlers keep a Ref and test it on each call, so a press after the relay is gone does
  // nothing.
  const Ref<RidingInputRelay> relayRef = relay;
  for (const ButtonLook& look : looks) {
    Button& button = buildButton(ui, holder.node(), look);
    const RidingAction action = look.action;
    button.onPress.add([relayRef, action] {
      if (relayRef) relayRef->press(action, RidingInputRelay::Source::Button);
    });
    button.onRelease.add([relayRef, action] {
      if (relayRef) relayRef->release(action, RidingInputRelay::Source::Button);
    });
    // The action's value is the slot in both arrays, so the order of the table is free. A new
    // action needs a larger kRidingActions too, or this index runs past their ends.
    const size_t i = static_cast<size_t>(action);
    made.buttons[i] = button;
    relay.buttonAnimators[i] = button.getComponent<Animator>();
  }
  return made;
}

}  // namespace dg
