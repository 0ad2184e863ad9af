/*
 * Equips objects a menu builder has already made with interface behaviours: each helper adds a
 * component, fills in its public fields and, apart from clickSound, returns a reference so that
 * the caller can tune it further. Nothing moves or sounds during these calls; the components do
 * the work once the scene runs. Helpers for a single control put the component on that control's
 * own object, while groups, blinking pairs and turntables live on a holder the caller chooses.
 * Clicks reach the components through handlers added to the buttons' onClick.
 */
#include "content/uikit/MenuMotion.h"

#include "content/sound/SoundBank.h"
#include "frontend/ButtonClickSound.h"
#include "frontend/ImageAlphaAnimator.h"
#include "frontend/ObjectRotationalScript.h"
#include "frontend/SelectedSelecter_Script.h"
#include "frontend/TextsAutoAsigner.h"
#include "frontend/TweenSoundEffects.h"
#include "frontend/TwoImageAnimator.h"
#include "frontend/UIAnimatorScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dg {

UIAnimatorScript& slideIn(SceneObject& element, int across, int up, bool grow) {
  UIAnimatorScript& entrance = element.addComponent<UIAnimatorScript>();
  entrance.Target = element.getComponent<RectTransform>();
  entrance.Hor_Dir = across;
  entrance.Ver_Dir = up;
  // Movement is switched on only when a side is given, so slideIn(element, 0, 0, true) grows in
  // place without sliding.
  entrance.Move_Bool = across != 0 || up != 0;
  entrance.Scale_Bool = grow;
  entrance.Real_Time = true;
  return entrance;
}

ImageAlphaAnimator& fadeOutOfBlack(Image& veil, float seconds) {
  ImageAlphaAnimator& fade = veil.object().addComponent<ImageAlphaAnimator>();
  fade.Target_Image = veil;
  fade.AlphaToZero_Bool = true;
  fade.Fading_Time = seconds;
  return fade;
}

namespace {

TextsAutoAsigner& liveLabel(Text& label, bool cash) {
  TextsAutoAsigner& live = label.object().addComponent<TextsAutoAsigner>();
  live.Target_Text = label;
  live.Cash_Bool = cash;
  // Exactly one of the two flags is set, so a label shows one currency and not both.
  live.Diamonds_Bool = !cash;
  return live;
}

}  // namespace

TextsAutoAsigner& showCash(Text& label) {
  return liveLabel(label, true);
}

TextsAutoAsigner& showGems(Text& label) {
  return liveLabel(label, false);
}

SelectedSelecter_Script& highlightGroup(SceneObject& holder,
                                        const std::vector<Ref<SceneObject>>& highlights,
                                        const std::vector<Button*>& buttons) {
  SelectedSelecter_Script& group = holder.addComponent<SelectedSelecter_Script>();
  // Highlights and buttons are matched by position: a click on buttons[2] selects number 2, so
  // both lists must be in the same order.
  group.Selected = highlights;
  group.CheckEnable = true;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // The handler keeps a Ref and tests it, so a click that comes after the group is gone does
    // nothing. The index is captured by value, which gives each button its own number.
    Ref<SelectedSelecter_Script> chooser = group;
    buttons[i]->onClick.add([chooser, i] {
      if (chooser) chooser->OnButtonSelected(static_cast<int>(i));
    });
  }
  return group;
}

TwoImageAnimator& blink(SceneObject& holder, SceneObject& first, SceneObject& second) {
  TwoImageAnimator& blinker = holder.addComponent<TwoImageAnimator>();
  blinker.Image1_OBJ = first;
  blinker.Image2_OBJ = second;
  return blinker;
}

ObjectRotationalScript& turntable(SceneObject& holder, Node& model, float speed, bool turnsAlways) {
  ObjectRotationalScript& table = holder.addComponent<ObjectRotationalScript>();
  table.Target = model;
  table.YRotation_Bool = turnsAlways;
  table.Rotation_Speed = speed;
  table.MaxRotation_Speed = speed;
  return table;
}

void clickSound(Button& button) {
  button.object().addComponent<ButtonClickSound>();
}

TweenSoundEffects& whooshOnClick(Button& button) {
  // The whoosh gets a source of its own on the button, set up before the tween that plays through
  // it.
  AudioSource& source = button.object().addComponent<AudioSource>();
  source.clip = SoundBank::shared().whoosh;
  TweenSoundEffects& tween = button.object().addComponent<TweenSoundEffects>();
  tween.EffectSource = source;
  button.onClick.add(&tween, &TweenSoundEffects::PlayEffectSound);
  return tween;
}

}  // namespace dg
