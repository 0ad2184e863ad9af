/*
 * Runs the free ride's pickup sets, clock and ad breaks. CustomStart() lays out the first set;
 * from then on DeactivePickup() drives the pickups, paying out each one taken and deciding when
 * the next layout appears. SequenceIndex picks the layout, and CurrentDiamond links the layout
 * code to the arrow, with the zero vector meaning there is no diamond to point at. update()
 * advances the clock and opens an ad break once FreeMode_AdTime has passed; the break then belongs
 * to adRoutine() until GameContinue() ends it. CustomStart() has to come before the first
 * update(), because the due time starts at 0 and would already count as passed.
 */
#include "freeride/FreemodeManager.h"

#include <algorithm>

#include "frontend/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

// Registration, invoke and cancelInvoke find each other by this name, so all of them must use the
// same constant.
constexpr const char* kResetDiamonds = "resetDiamonds";
// The skies an ad break picks from: the navigator's skies 1 to 3 (the first is the clear one
// the ride starts under).
constexpr int kFirstBreakSky = 1;
constexpr int kBreakSkiesEnd = 4;
constexpr int kBucketMinutes = 8;

// An unassigned reference is skipped, so a scene may leave out optional objects.
void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

void setText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void FreemodeManager::awake() {
  onMessage(kResetDiamonds, &FreemodeManager::resetDiamonds);
}

void FreemodeManager::CustomStart() {
  ads_watched = 0;
  SequenceIndex = 0;
  FreeMode_AdTime = time().timeSinceLevelLoad() + kAdInterval;
  setActive(ContinueButton, false);
  setBikeSound(true);
  if (BikeControl::Instance) DiretionArrow = BikeControl::Instance->ArrowPointer;
  SetUpDiamond_Func();
}

// Hides the whole pool first, so coins left over from the last set vanish and a layout with fewer
// children than the pool leaves the surplus pickups hidden. An index without a layout therefore
// ends with no pickup in play.
void FreemodeManager::SetUpDiamond_Func() {
  for (const Ref<Node>& pickup : Picksups) {
    if (pickup) pickup->object().setActive(false);
  }
  if (SequenceIndex < 0 || SequenceIndex >= static_cast<int>(ParentDiamondPosers.size())) return;
  const Node& layout = *ParentDiamondPosers[static_cast<size_t>(SequenceIndex)];
  // The shorter of the two lists sets the count: 20 places for 23 pickups fill indexes 0 to 19.
  const int count = std::min<int>(layout.childCount(), static_cast<int>(Picksups.size()));
  for (int c = 0; c < count; ++c) {
    const Vec3 at = layout.child(c).position();
    Node& pickup = *Picksups[static_cast<size_t>(c)];
    pickup.object().setActive(true);
    pickup.setPosition(at);
    // The child at index 5 is the diamond's place; it brings the arrow back and gives it a new
    // target.
    if (c == kDiamond) {
      setActive(DiretionArrow, true);
      CurrentDiamond = at;
    }
    // The effects run parallel to the pool but may be fewer. Each is moved along with its pickup,
    // so that it later plays where the pickup was taken.
    if (c < static_cast<int>(pickupParticles.size()) && pickupParticles[static_cast<size_t>(c)]) {
      pickupParticles[static_cast<size_t>(c)]->node().setPosition(at);
    }
  }
}

// Handles one taken pickup; an index outside the pool is logged and pays nothing. The diamond's
// branch moves SequenceIndex on before the check for an empty set, so if the diamond goes last on
// layout 3, layout 4 appears at once.
void FreemodeManager::DeactivePickup(int i) {
  if (i < 0 || i >= static_cast<int>(Picksups.size())) {
    log().error("FreemodeManager.DeactivePickup: pickup " + std::to_string(i) +
                " is outside the pool of " + std::to_string(Picksups.size()));
    return;
  }
  ++PickupsTaken;
  if (i < static_cast<int>(pickupParticles.size()) && pickupParticles[static_cast<size_t>(i)]) {
    pickupParticles[static_cast<size_t>(i)]->play();
  }
  if (i == kDiamond) {
    GemAditive_Func();
    logEvent("FreeMode_Gem_Acquired_With_UI_" + std::to_string(Constants::UINumber));
    ++Gems_Acquired;
    // Zero stops lateUpdate() from turning the arrow towards a diamond that is gone.
    CurrentDiamond = Vec3::zero();
    setActive(DiretionArrow, false);
    SequenceIndex = (SequenceIndex + 1) % kLayouts;
    // Dropping a pending call first keeps a single layout change scheduled, counted from this
    // diamond. Coins still lying there when it fires are replaced by the new set.
    cancelInvoke(kResetDiamonds);
    invoke(kResetDiamonds, kNextSetDelay);
  } else {
    CashAditiveFunc();
  }
  // The pickup hides itself after reporting; it counts as taken already.
  Picksups[static_cast<size_t>(i)]->object().setActive(false);
  if (!anyPickupActive()) {
    ++SetsCompleted;
    // The set is laid out right here, so the delayed call must go; otherwise it would lay the same
    // layout out again up to 2 s later and bring back coins already taken.
    cancelInvoke(kResetDiamonds);
    SetUpDiamond_Func();
  }
}

void FreemodeManager::resetDiamonds() {
  SetUpDiamond_Func();
}

bool FreemodeManager::pickupActive(int i) const {
  if (i < 0 || i >= static_cast<int>(Picksups.size())) return false;
  const Ref<Node>& pickup = Picksups[static_cast<size_t>(i)];
  return pickup && pickup->object().activeSelf();
}

// Pickups the layout had no place for are hidden and do not count, so a short layout can also be
// completed.
bool FreemodeManager::anyPickupActive() const {
  for (int i = 0; i < static_cast<int>(Picksups.size()); ++i) {
    if (pickupActive(i)) return true;
  }
  return false;
}

void FreemodeManager::GemAditive_Func() {
  if (PlayerPrefsManager_Script::_Instance)
    PlayerPrefsManager_Script::_Instance->SetPlayerGems_Func(1);
}

void FreemodeManager::CashAditiveFunc() {
  if (PlayerPrefsManager_Script::_Instance)
    PlayerPrefsManager_Script::_Instance->SetPlayerCash_Func(1);
}

void FreemodeManager::update() {
  if (CanShowTime) {
    GameTime += time().deltaTime();
    TS = PositionManager::ClockText(GameTime);
    setText(TimeDisplayerText, TS);
  }
  // With a break already open, the due time only moves on, so a second break cannot start on top
  // of it.
  if (FreeMode_AdTime < time().timeSinceLevelLoad()) {
    if (showadsbool) {
      FreeMode_AdTime = time().timeSinceLevelLoad() + kAdInterval;
    } else {
      startAdBreak();
    }
  }
}

// Turns the arrow after the frame's update() calls, towards the position stored when the layout
// was set.
void FreemodeManager::lateUpdate() {
  if (CurrentDiamond != Vec3::zero() && DiretionArrow) DiretionArrow->node().lookAt(CurrentDiamond);
}

void FreemodeManager::onDisable() {
  setActive(DiretionArrow, false);
}

void FreemodeManager::startAdBreak() {
  showadsbool = true;
  setBikeSound(false);
  setActive(AdShowingPanel, true);
  if (UIManager::Instance) {
    const std::vector<MaterialPtr>& skies = UIManager::Instance->Skyboxes;
    // The end is exclusive and capped by the skies present: with 2 skies only sky 1 can be drawn,
    // and with fewer the sky stays as it is.
    const int end = std::min<int>(kBreakSkiesEnd, static_cast<int>(skies.size()));
    if (end > kFirstBreakSky) {
      scene().system<RenderSettings>().skybox =
          skies[static_cast<size_t>(random().range(kFirstBreakSky, end))];
    }
  }
  setActive(showadstext_Obj, true);
  if (ADTimeDisplayer_Text) ADTimeDisplayer_Text->object().setActive(true);
  ++ads_watched;
  logEvent("FreeMode_Ad_Watched_With_UI_" + std::to_string(Constants::UINumber));
  setText(Title, "Please wait");
  // The countdown has to wait in real seconds from here on, as scaled time stands still.
  time().setTimeScale(0.0f);
  startRoutine(adRoutine());
}

// Shows each digit for one real second, asks for the interstitial at 3 s and offers the button at
// 4 s. It does not unfreeze the ride; that is left to GameContinue().
Routine FreemodeManager::adRoutine() {
  for (const char* digit : {"3", "2", "1"}) {
    setText(ADTimeDisplayer_Text, digit);
    co_await waitRealSeconds(1.0f);
  }
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
  co_await waitRealSeconds(1.0f);
  setText(Title, "Continue Freemode");
  setActive(showadstext_Obj, false);
  if (ADTimeDisplayer_Text) ADTimeDisplayer_Text->object().setActive(false);
  setActive(ContinueButton, true);
}

void FreemodeManager::GameContinue() {
  setActive(ContinueButton, false);
  setActive(AdShowingPanel, false);
  setBikeSound(true);
  FreeMode_AdTime = time().timeSinceLevelLoad() + kAdInterval;
  setText(ADTimeDisplayer_Text, "3");
  time().setTimeScale(1.0f);
  showadsbool = false;
}

void FreemodeManager::setBikeSound(bool on) {
  if (BikeControl::Instance) setActive(BikeControl::Instance->BikeSoundParent, on);
}

// Takes the first minute whose end lies beyond adTime: 121 s is not below 60 or 120 but is below
// 180, giving 2. From 480 s on no test succeeds and the starting value 8 stays.
std::string FreemodeManager::timeBucketEvent(float adTime) {
  int minutes = kBucketMinutes;
  for (int m = 0; m < kBucketMinutes; ++m) {
    if (adTime < 60.0f * static_cast<float>(m + 1)) {
      minutes = m;
      break;
    }
  }
  return "TotalFreemode_GameTime_" + std::to_string(minutes) + "Mins_With_UI_";
}

void FreemodeManager::SetFinalAnalyticsValues() {
  setActive(DiretionArrow, false);
  const std::string ui = std::to_string(Constants::UINumber);
  logEvent("TotalFreemode_Gems_Acquired" + std::to_string(Gems_Acquired) + "_With_UI_" + ui);
  // The bucket name already ends in "_With_UI_", so only the number is appended.
  logEvent(timeBucketEvent(FreeMode_AdTime) + ui);
  logEvent("Total_AdsWatched" + std::to_string(ads_watched) + "_With_UI_" + ui);
}

void FreemodeManager::logEvent(const std::string& name) const {
  if (AnalyticsInitialization::instance) AnalyticsInitialization::instance->LogEvent(name);
}

}  // namespace dg
