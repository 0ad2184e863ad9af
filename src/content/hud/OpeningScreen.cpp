/*
 * Builds the countdown and two covers and hands their references to the ride's opening, which runs
 * them. The parts are left waiting: the covers and the step pictures start inactive, and the
 * holder's Animator starts disabled. buildCountdown returns its parts in a CountdownDisplay, so it
 * can be used without an opening; buildOpeningScreen moves those parts into the opening's fields.
 */
#include "content/hud/OpeningScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "content/hud/CountdownPictures.h"
#include "content/sound/CountdownVoice.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

constexpr float kPictureHeight = 300.0f;
constexpr float kPopSeconds = 0.25f;
constexpr float kFadeSeconds = 0.6f;

// Each step's picture lands from larger than life, with a slight overshoot.
AnimatorControllerPtr popController() {
  auto pop = std::make_shared<AnimationClip>();
  pop->name = "Count Pop";
  pop->length = kPopSeconds;
  // Scale falls from 1.8 to 0.92 at 0.175 s, seven tenths of the way, then settles at 1 at 0.25 s.
  pop->tracks.push_back({"",
                         AnimatedProperty::LocalScale,
                         {{0.0f, {1.8f, 1.8f, 1}},
                          {kPopSeconds * 0.7f, {0.92f, 0.92f, 1}},
                          {kPopSeconds, {1, 1, 1}}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"GameStart", ParameterType::Trigger, 0.0f}};
  // Still has no clip, so the holder keeps its scale until GameStart fires; being the default, it
  // also stops a pop from playing the moment the Animator is enabled.
  controller->states = {{"Still", nullptr, 1.0f}, {"Pop", pop, 1.0f}};
  controller->transitions = {{"", "Pop", {{"GameStart", ConditionMode::If, 0.0f}}, false, 1.0f}};
  controller->defaultState = "Still";
  return controller;
}

}  // namespace

CountdownDisplay buildCountdown(UiBuilder& ui, Node& screen) {
  CountdownDisplay made;
  SceneObject& holder = ui.element(screen, "123GO", Place::centred({600, 340}, {0, 140}));
  Animator& pop = holder.addComponent<Animator>();
  pop.controller = popController();
  // Enabled by the count while it runs.
  pop.setEnabled(false);
  made.pictures = CountdownPictures::all();
  const char* names[] = {"Three", "Two", "One", "Go"};
  // A picture's index is also its step and the index of its name, so the list may hold at most the
  // four steps named above.
  for (size_t i = 0; i < made.pictures.size(); ++i) {
    const SpritePtr& sprite = made.pictures[i];
    // The height is fixed and the width follows the texture: 512 by 256 gives aspect 2 and a
    // picture 600 wide, 300 high.
    const float aspect = static_cast<float>(sprite->texture->width()) /
                         static_cast<float>(sprite->texture->height());
    Image& picture = ui.image(holder.node(), names[i],
                              Place::centred({kPictureHeight * aspect, kPictureHeight}), sprite);
    picture.raycastTarget = false;
    picture.object().setActive(false);
  }
  made.holder = holder;
  AudioSource& voice = holder.addComponent<AudioSource>();
  voice.ignoreListenerPause = true;
  made.voice = voice;
  made.clips = CountdownVoice::all();
  return made;
}

SceneObject& buildOpeningScreen(UiBuilder& ui, Node& screen, GamePlayLoadingGo& opening) {
  Image& black = ui.panel(screen, "BlackIMG", Place::fill(), Color(0, 0, 0, 1));
  black.object().setActive(false);
  opening.BlackIMG_OBJ = black.object();
  CountdownDisplay countdown = buildCountdown(ui, screen);
  opening._123GO_Image = countdown.holder;
  // The lists are moved, not copied; countdown's own are not read again.
  opening._123GO_Sprites = std::move(countdown.pictures);
  opening.GameStart321Go_AudioSource = countdown.voice;
  opening.GameStart321GO_Clips = std::move(countdown.clips);
  Image& fade = ui.panel(screen, "TransitionLayer", Place::fill(), Color(0, 0, 0, 0.6f));
  fade.raycastTarget = false;
  fade.object().addComponent<ObjectDeactivator_Script>().DeactivationTime = kFadeSeconds;
  fade.object().setActive(false);
  opening.transitionLayer = fade.object();
  return fade.object();
}

}  // namespace dg
