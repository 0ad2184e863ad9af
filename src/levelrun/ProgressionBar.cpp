/*
 * Animates the race progress bar and grants its stage rewards in order. onEnable() makes the
 * decisions: it resets the bar, sets a target with aimAt() and, for a newly reached level, grants
 * the reward and starts ClaimPrize(). update() then moves the bar towards that target. The stored
 * stage is both the number of rewards granted and the index of the next one.
 */
#include "levelrun/ProgressionBar.h"

#include <algorithm>

#include "levelrun/GamePlayUI_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr float kClaimWait = 2.0f;
constexpr int kRewardGems = 5;

// The race level that grants the reward of each stage, in stage order.
constexpr int kStageLevels[ProgressionBar::kStages] = {3, 5, 6, 8, 11, 14};

void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

}  // namespace

void ProgressionBar::onEnable() {
  timer = 0.0f;
  showProgress(0.0f, kIconStartX);
  if (Constants::Current_Mode != ModeNumber::Race) {
    object().setActive(false);
    return;
  }
  UnlockReward();
  const int unlocked =
      PlayerPrefsManager_Script::_Instance->GetLevelsUnlocked_Func(Constants::Current_Mode);
  // With 6 levels unlocked and Current_Level 4, an older level was ridden: the bar runs to 6 and
  // nothing is granted. With 5 unlocked and Current_Level 5, the reward path below runs.
  if (unlocked - 1 >= Constants::Current_Level) {
    aimAt(unlocked);
    return;
  }
  if (CollectionSound) CollectionSound->play();
  aimAt(Constants::Current_Level);
  if (!store().hasKey(Constants::ProgressionRewardUnlockKey))
    store().setInt(Constants::ProgressionRewardUnlockKey, 0);
  grantReward(Constants::Current_Level);
  startRoutine(ClaimPrize());
}

void ProgressionBar::aimAt(int level) {
  // Level 1 is the empty bar with the icon at its start, so both values count the steps above it.
  FillPer = static_cast<float>(level - 1) * kFillPerLevel;
  BikeEndPos = static_cast<float>(level - 1) * kIconStepPerLevel + kIconStartX;
}

int ProgressionBar::storedStage() const {
  return store().getInt(Constants::ProgressionRewardUnlockKey, 0);
}

void ProgressionBar::grantReward(int level) {
  const int stage = storedStage();
  // Only the next stage in order can be granted, and only at its exact level: at stage 0, level 5
  // gives nothing because level 3 is expected.
  if (stage < 0 || stage >= kStages || kStageLevels[stage] != level) return;
  PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  switch (stage) {
    case 0:
      profile.SetModeUnlocked_Func(ModeNumber::Stunt);
      setActive(StuntModeUnlockPanel, true);
      break;
    case 1:
      if (GamePlayUI_Controller::instance)
        setActive(GamePlayUI_Controller::instance->freegemspanel, true);
      profile.SetPlayerGems_Func(kRewardGems);
      break;
    case 2:
      setActive(KnockOutModeUnlockPanel, true);
      break;
    case 3:
      for (int rider : {0, 1}) profile.SetHelmetUnlocked_Func(rider, 2);
      break;
    case 4:
      profile.SetBikeUnlocked_Func(1);
      break;
    case 5:
      for (int rider : {0, 1}) profile.SetSuitUnlocked_Func(rider, 2);
      break;
  }
  // Advancing the stage prevents a second grant: after level 3 the stage is 1, which waits for
  // level 5.
  store().setInt(Constants::ProgressionRewardUnlockKey, stage + 1);
}

void ProgressionBar::update() {
  // timer is a fraction that reaches 1 after kFillSeconds of scaled time.
  timer += time().deltaTime() / kFillSeconds;
  showProgress(math::lerp(0.0f, FillPer, timer), math::lerp(kIconStartX, BikeEndPos, timer));
}

void ProgressionBar::onDisable() {
  showProgress(0.0f, kIconStartX);
}

void ProgressionBar::showProgress(float fill, float iconX) {
  displayValue = fill;
  BikePositioning = iconX;
  if (FillImage) FillImage->setFillAmount(fill);
  if (Bike) Bike->anchoredPosition = {iconX, 0.0f};
}

void ProgressionBar::UnlockReward() {
  // The cap and the size checks below keep a large stored stage or short lists from indexing past
  // the end.
  const int stage = std::min(storedStage(), kStages);
  for (int i = 0; i < stage; ++i) {
    if (i < static_cast<int>(Unclaimed.size())) setActive(Unclaimed[static_cast<size_t>(i)], false);
    if (i < static_cast<int>(Claimed.size())) setActive(Claimed[static_cast<size_t>(i)], true);
  }
}

Routine ProgressionBar::ClaimPrize() {
  co_await waitSeconds(kClaimWait);
  const int stage = storedStage();
  // grantReward() has already advanced the stage, so the box just earned is at stage - 1. Stage 6,
  // the last, plays no box animation.
  if (stage >= 1 && stage <= kStages - 1 && stage - 1 < static_cast<int>(Unclaimed.size())) {
    if (const Ref<SceneObject>& box = Unclaimed[static_cast<size_t>(stage - 1)]) {
      if (Animator* animation = box->getComponent<Animator>()) animation->setEnabled(true);
    }
  }
  // Leaves the animation time to play before UnlockReward() swaps the box for its claimed picture.
  co_await waitSeconds(kClaimWait);
  UnlockReward();
}

}  // namespace dg
