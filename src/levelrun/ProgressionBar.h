#pragma once
// The progression bar of the race result panel: a bike icon travels along a bar to the race
// level just reached while the bar fills, over 3 s of game time, past six reward boxes.
// Reaching certain race levels for the first time grants one reward each, in a fixed order,
// and the stage reached is kept in the profile (Constants::ProgressionRewardUnlockKey):
//
//   level  stage  reward                                            stage after
//     3      0    stunt mode unlocked, its announcement shown           1
//     5      1    5 gems, with the results' gem notice                  2
//     6      2    the knockout announcement                             3
//     8      3    helmet 2 for both riders                              4
//    11      4    bike 1                                                5
//    14      5    suit 2 for both riders                                6
//
// A stage whose level is passed while the stored stage is behind (a level skipped) is never
// granted later: each row needs the stage the row before it gives. A level reached before
// moves the bar without a reward. Outside race mode the bar hides itself.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;
class AudioSource;
class Image;
class RectTransform;

class ProgressionBar : public Behaviour {
 public:
  // The bar's geometry: the icon starts at this x and moves this far per level; the fill
  // grows this much per level (so level 16 shows full).
  static constexpr float kIconStartX = -35.0f;
  static constexpr float kIconStepPerLevel = 94.5f;
  static constexpr float kFillPerLevel = 0.067f;
  static constexpr float kFillSeconds = 3.0f;
  static constexpr int kStages = 6;

  Ref<RectTransform> Bike;
  Ref<Image> FillImage;
  float displayValue = 0.0f;
  float FillPer = 0.0f;
  float timer = 0.0f;
  float BikePositioning = kIconStartX;
  float BikeEndPos = kIconStartX;
  // Reward box i before and after it is claimed; an unclaimed box's animator plays when
  // enabled.
  std::vector<Ref<SceneObject>> Unclaimed;
  std::vector<Ref<SceneObject>> Claimed;
  std::vector<Ref<Animator>> RewardAnimation;
  Ref<SceneObject> KnockOutModeUnlockPanel;
  Ref<SceneObject> StuntModeUnlockPanel;
  Ref<AudioSource> CollectionSound;

  // Shows the boxes of the stages reached as claimed.
  void UnlockReward();

  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  Routine ClaimPrize();
  int storedStage() const;
  void grantReward(int level);
  void aimAt(int level);
  void showProgress(float fill, float iconX);
};

}  // namespace dg
