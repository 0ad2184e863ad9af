#pragma once
// The free ride's pickups, clock and ad breaks.
//
// Pickups: a pool of 23 pickups (index 5 the diamond, worth 1 gem; the others coins, 1 cash
// each) laid out on one of sixteen layouts at a time, the children of
// ParentDiamondPosers[SequenceIndex] giving the positions. Taking the diamond advances the
// layout (15 wraps to 0) and lays it out 2 s later; taking the last pickup of a set lays the
// current layout out again at once. While the diamond is in play the arrow on the bike points
// at it.
//
// Clock: GameTime runs while CanShowTime (set when the introduction ends) and shows as
// "mm:ss:ff" (whole minutes, seconds and sixtieths), like the race clock.
//
// Ad break: every 121 s of level time the ride freezes (time scale 0) behind the ad panel,
// which counts 3-2-1 in real seconds, asks the ad manager for an interstitial and then offers
// "Continue Freemode"; GameContinue() unfreezes it and sets the next break 121 s ahead.
//
// Leaving (SetFinalAnalyticsValues): three summary events, the gems taken, a time bucket read
// from the next break's due time and the breaks seen.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;
class ParticleEffect;
class Text;

class FreemodeManager : public Behaviour {
 public:
  static constexpr int kLayouts = 16;
  static constexpr int kPickups = 23;
  static constexpr int kDiamond = 5;
  static constexpr float kAdInterval = 121.0f;
  static constexpr float kNextSetDelay = 2.0f;

  int SequenceIndex = 0;
  float FreeMode_AdTime = 0.0f;
  Ref<SceneObject> AdShowingPanel;
  Ref<SceneObject> ContinueButton;
  Ref<SceneObject> showadstext_Obj;
  Ref<SceneObject> DiretionArrow;
  Ref<Text> ADTimeDisplayer_Text;
  Ref<Text> Title;
  std::vector<Ref<Node>> ParentDiamondPosers;
  std::vector<Ref<Node>> Picksups;
  Vec3 CurrentDiamond;
  std::vector<Ref<ParticleEffect>> pickupParticles;
  Ref<Text> TimeDisplayerText;
  std::string TS;
  bool showadsbool = false;
  int ads_watched = 0;
  int Gems_Acquired = 0;
  float GameTime = 0.0f;
  bool CanShowTime = false;
  // Pickups taken and sets taken whole in this ride (for the headless report).
  int PickupsTaken = 0;
  int SetsCompleted = 0;

  void CustomStart();
  void DeactivePickup(int i);
  void GameContinue();
  void resetDiamonds();
  void SetUpDiamond_Func();
  void SetFinalAnalyticsValues();
  void GemAditive_Func();
  void CashAditiveFunc();

  // "TotalFreemode_GameTime_<n>Mins_With_UI_": n = the whole minutes of the next break's due
  // time, 0 to 8 (8 for anything later).
  static std::string timeBucketEvent(float adTime);

  // Whether pickup i is in play (for the autopilot's route and tests).
  bool pickupActive(int i) const;

  void awake() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  void startAdBreak();
  Routine adRoutine();
  bool anyPickupActive() const;
  void setBikeSound(bool on);
  void logEvent(const std::string& name) const;
};

}  // namespace dg
