/*
 * Polls two conditions on each update: the start camera turning active begins the count, and the
 * standings' flag ends it, whatever number is showing. Numbers follow from the elapsed time, so a
 * slow frame skips ahead instead of delaying the count.
 */
#include "content/hud/CountdownDisplay.h"

#include <cmath>

#include "content/sound/SoundBank.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"

namespace dg {

namespace {

bool clockRuns() {
  const PositionManager* standings = PositionManager::Instance.get();
  return standings && standings->GameGo_Bool;
}

}  // namespace

void CountdownDisplay::update() {
  const double now = time().realtimePrecise();
  const bool flying = startCamera && startCamera->activeInHierarchy();
  if (flying && !cameraWasFlying_) {
    counting_ = true;
    countStart_ = now;
  }
  cameraWasFlying_ = flying;
  if (counting_ && clockRuns()) {
    counting_ = false;
    goShownAt_ = now;
    show("GO!");
    if (sound) sound->playOneShot(SoundBank::shared().go);
  } else if (counting_) {
    const GamePlayLoadingGo* opening = GamePlayLoadingGo::Instance.get();
    const double step = opening ? opening->StepTime : stepSeconds;
    // After 1.2 steps the floor is 1, so 3 - 1 shows 2; a late clock holds the label at 1.
    const int left = kCount - static_cast<int>(std::floor((now - countStart_) / step));
    const std::string number = std::to_string(left < 1 ? 1 : left);
    // Comparing with the label's text gives one beep per number, not one per frame.
    if (label && label->text != number) {
      show(number);
      if (sound) sound->playOneShot(SoundBank::shared().countdownBeep);
    }
  }
  if (goShownAt_ >= 0.0 && now - goShownAt_ > kGoSeconds) {
    goShownAt_ = -1.0;
    if (label) label->object().setActive(false);
  }
}

void CountdownDisplay::show(const std::string& text) {
  if (!label) return;
  label->text = text;
  label->object().setActive(true);
}

}  // namespace dg
