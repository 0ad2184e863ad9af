/*
 * Runs each ad kind through the same cycle: a Load method puts a new ad from make() into that
 * kind's slot and starts its load, and handlers called on the main thread retry, mark or reload
 * it. Failure handlers compare the reported ad with the slot first, so a late failure of a
 * replaced ad does not move the list index. awake must run before initialize, which schedules a
 * handler by the name registered there. OnInitSuccess then sets InitSucceded, which the Show and
 * Hide methods test before they touch an ad.
 */
#include "services/AdsManagerWrapper.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/PlatformServices.h"
#include "services/RemoteValues.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

// The first two IDs of every list are the floor IDs.
constexpr size_t kFloorIds = 2;

// Cuts the list in place, at most to empty: five IDs leave the last three, a single ID leaves
// none. A second call on the same list would remove two more.
void dropFloorIds(std::vector<std::string>& ids) {
  ids.erase(ids.begin(), ids.begin() + static_cast<long>(std::min(kFloorIds, ids.size())));
}

// An index outside the list gives an empty ID rather than an out-of-range read. The fallback is
// static because the function returns a reference.
const std::string& unitAt(const std::vector<std::string>& ids, int index) {
  static const std::string none;
  return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[index] : none;
}

}  // namespace

void AdsManagerWrapper::awake() {
  if (Instance && Instance.get() != this) {
    object().destroy();
    return;
  }
  Instance = this;
  scenes().dontDestroyOnLoad(object());
  application().setSleepTimeout(Application::kNeverSleep);
  onMessage("InitializeHandler", &AdsManagerWrapper::InitializeHandler);
}

void AdsManagerWrapper::onDestroy() {
  for (auto* held : {&interstitial, &CPinterstitial, &rewardedAd, &bannerView, &RectbannerView, &ad,
                     &appOpenLoading_}) {
    if (*held) (*held)->destroy();
  }
}

void AdsManagerWrapper::initialize(int agree) {
  // The name must match the one registered in awake.
  invoke("InitializeHandler", kSetUpDelay);
}

void AdsManagerWrapper::InitializeHandler() {
  if (!RemoteValues::isFloorIDEnabled()) {
    for (auto* ids : {&interStitialadUnitId, &BanneradUnitId, &BanneradUnitIdRect,
                      &RewardedadUnitId, &OpenadUnitId}) {
      dropFloorIds(*ids);
    }
  }
  Ref<AdsManagerWrapper> self(this);
  MainThreadQueue& mainThread = engine().mainThread();
  // The callback only posts to the main queue, so OnInitSuccess runs after Consent below has been
  // read; the first ad requests depend on that value. self is tested in the posted step because
  // the object may be gone by then.
  engine().services().ads().initialize([self, &mainThread] {
    mainThread.post([self] {
      if (self) self->OnInitSuccess();
    });
  });
  Consent = store().getInt(Constants::UserConsentKey, 0) != 0;
}

void AdsManagerWrapper::OnInitSuccess() {
  InitSucceded = true;
  LoadInterstitial();
  LoadCPInterstitial();
  LoadRewarded();
  if (RemoteValues::isOpenAdEnabled()) LoadAppOpen();
  adaptiveSize = AdSize::AnchoredAdaptive;
}

// An npa of "1" asks for non-personalised ads. With no stored answer Consent is false, so that is
// what gets sent.
AdRequest AdsManagerWrapper::request() const {
  return {{{"npa", Consent ? "0" : "1"}}};
}

// The network's callbacks just post; the posted step looks up the manager and the ad again before
// it calls the hook, since either may have gone in between. A strong pointer in the callbacks
// would let the ad keep itself alive through its own listener.
std::shared_ptr<Ad> AdsManagerWrapper::make(AdFormat format, const std::string& unitId, Hooks hooks,
                                            BannerPlacement placement) {
  // The ad is known to its own hooks once made; they hold it weakly, so an ad let go here
  // is not handled any more.
  auto made = std::make_shared<std::weak_ptr<Ad>>();
  Ref<AdsManagerWrapper> self(this);
  MainThreadQueue& mainThread = engine().mainThread();
  auto onMain = [made, self, &mainThread](Handler handler) -> std::function<void()> {
    if (!handler) return {};
    return [made, self, &mainThread, handler] {
      mainThread.post([made, self, handler] {
        if (std::shared_ptr<Ad> held = made->lock(); self && held) ((*self).*handler)(held);
      });
    };
  };
  // The failure slot stays empty here, because its callback also carries a message and is filled
  // in below.
  AdListener listener{onMain(hooks.loaded), {}, onMain(hooks.closed), onMain(hooks.earnedReward)};
  if (hooks.failed) {
    listener.failedToLoad = [made, self, &mainThread,
                             handler = hooks.failed](const std::string& message) {
      mainThread.post([made, self, handler, message] {
        if (std::shared_ptr<Ad> held = made->lock(); self && held) {
          ((*self).*handler)(held, message);
        }
      });
    };
  }
  std::shared_ptr<Ad> result =
      engine().services().ads().createAd(format, unitId, std::move(listener), placement);
  *made = result;
  return result;
}

// With three IDs, failures move the index from 0 to 1 to 2, and the next one returns false with
// the index back at 0. The cast to int matters for an empty list: the limit is then -1 and the
// call returns false, where an unsigned size would wrap round to a huge limit.
bool AdsManagerWrapper::nextUnit(int& index, const std::vector<std::string>& ids) {
  if (index < static_cast<int>(ids.size()) - 1) {
    ++index;
    return true;
  }
  index = 0;
  return false;
}

void AdsManagerWrapper::logFailure(const std::shared_ptr<Ad>& failed, const std::string& message) {
  log().info("Ad unit " + failed->unitId() + " failed to load: " + message);
}

// Interstitials.

void AdsManagerWrapper::LoadInterstitial() {
  if (interstitial) interstitial->destroy();
  interstitial = make(AdFormat::Interstitial, unitAt(interStitialadUnitId, InterStiitalCount),
                      {nullptr, &AdsManagerWrapper::HandleOnAdFailed,
                       &AdsManagerWrapper::HandleOnAdClosed, nullptr});
  interstitial->load(request());
}

void AdsManagerWrapper::HandleOnAdFailed(const std::shared_ptr<Ad>& failed,
                                         const std::string& message) {
  logFailure(failed, message);
  if (failed == interstitial && nextUnit(InterStiitalCount, interStitialadUnitId)) {
    LoadInterstitial();
  }
}

void AdsManagerWrapper::HandleOnAdClosed(const std::shared_ptr<Ad>& closed) {
  closed->destroy();
  InterStiitalCount = 0;
  LoadInterstitial();
}

bool AdsManagerWrapper::IsInterstitialAvailable() {
  return loadedElseLoad(interstitial, &AdsManagerWrapper::LoadInterstitial);
}

void AdsManagerWrapper::ShowInterstitial() {
  // With no ad ready, this call shows nothing and the load it starts begins at the first ID; an
  // interstitial appears only on a later call.
  InterStiitalCount = 0;
  if (IsInterstitialAvailable()) showFullScreen(*interstitial);
}

bool AdsManagerWrapper::loadedElseLoad(const std::shared_ptr<Ad>& held,
                                       void (AdsManagerWrapper::*load)()) {
  if (!InitSucceded) return false;
  if (held && held->isLoaded()) return true;
  (this->*load)();
  return false;
}

void AdsManagerWrapper::showFullScreen(Ad& shown) {
  AdShown = true;
  shown.show();
}

void AdsManagerWrapper::LoadCPInterstitial() {
  if (CPinterstitial) CPinterstitial->destroy();
  // This placement has one ID and no failure hook, so a failed load is tried again only when
  // IsCPInterstitialAvailable is next asked.
  CPinterstitial = make(AdFormat::Interstitial, interStitialadUnitIdCP,
                        {nullptr, nullptr, &AdsManagerWrapper::CPClosed, nullptr});
  CPinterstitial->load(request());
}

void AdsManagerWrapper::CPClosed(const std::shared_ptr<Ad>& closed) {
  closed->destroy();
  LoadCPInterstitial();
}

bool AdsManagerWrapper::IsCPInterstitialAvailable() {
  return loadedElseLoad(CPinterstitial, &AdsManagerWrapper::LoadCPInterstitial);
}

void AdsManagerWrapper::ShowCpinterstitial() {
  if (IsCPInterstitialAvailable()) showFullScreen(*CPinterstitial);
}

// Rewarded videos.

void AdsManagerWrapper::LoadRewarded() {
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd = make(AdFormat::Rewarded, unitAt(RewardedadUnitId, RewardCount),
                    {nullptr, &AdsManagerWrapper::RewardFailedToLoad,
                     &AdsManagerWrapper::RewardedClosed, &AdsManagerWrapper::RewardedCompleted});
  rewardedAd->load(request());
}

void AdsManagerWrapper::RewardedClosed(const std::shared_ptr<Ad>& closed) {
  RewardCount = 0;
  LoadRewarded();
}

void AdsManagerWrapper::RewardFailedToLoad(const std::shared_ptr<Ad>& failed,
                                           const std::string& message) {
  logFailure(failed, message);
  if (failed == rewardedAd && nextUnit(RewardCount, RewardedadUnitId)) LoadRewarded();
}

void AdsManagerWrapper::RewardedCompleted(const std::shared_ptr<Ad>& earned) {
  if (InitSucceded) isRewarded = true;
}

bool AdsManagerWrapper::IsRewardedVideoAvailable() const {
  return InitSucceded && rewardedAd && rewardedAd->isLoaded();
}

// A reward left unconsumed is cleared first, so it cannot trigger the new action. The action is
// stored only when a loaded ad is about to be shown; otherwise it is dropped and no load starts.
void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> action) {
  isRewarded = false;
  if (!InitSucceded) return;
  RewardCount = 0;
  if (!rewardedAd || !rewardedAd->isLoaded()) return;
  RewardHandle = std::move(action);
  showFullScreen(*rewardedAd);
}

void AdsManagerWrapper::update() {
  updateRidePacing();
  if (!isRewarded) return;
  // Cleared before the call, so one reward runs the action once; RewardHandle itself stays set
  // until another video replaces it.
  isRewarded = false;
  if (RewardHandle) RewardHandle();
}

// The network holds interstitials back while the player is riding (a paused ride is not).
void AdsManagerWrapper::updateRidePacing() {
  const RunController* run = RunController::ofScene();
  const bool riding = run && run->rideInProgress() && time().timeScale() > 0.0f;
  engine().services().ads().setRideInProgress(riding);
}

// Banners.

void AdsManagerWrapper::ShowSmartBanner() {
  if (!InitSucceded) return;
  BannerAdCount = 0;
  // BannerHide concerns the rectangle banner: set here, it makes RectLoaded destroy one that is
  // still loading.
  BannerHide = true;
  destroyRect();
  // BannerisShowing is set once a top banner has loaded and nothing in this class clears it, so
  // later calls keep that banner.
  if (!BannerisShowing) LoadBanner();
}

void AdsManagerWrapper::LoadBanner() {
  if (bannerView) bannerView->destroy();
  bannerView = make(AdFormat::Banner, unitAt(BanneradUnitId, BannerAdCount),
                    {&AdsManagerWrapper::BannerLoaded, &AdsManagerWrapper::BannerFailedtoLoad},
                    {adaptiveSize, AdPosition::Top});
  bannerView->load(request());
}

void AdsManagerWrapper::BannerFailedtoLoad(const std::shared_ptr<Ad>& failed,
                                           const std::string& message) {
  logFailure(failed, message);
  if (failed == bannerView && nextUnit(BannerAdCount, BanneradUnitId)) LoadBanner();
}

void AdsManagerWrapper::BannerLoaded(const std::shared_ptr<Ad>& loaded) {
  BannerisShowing = true;
}

void AdsManagerWrapper::ShowRectBanner(AdPosition adPosition, AdSize adsize) {
  if (!InitSucceded) return;
  RectBannerCount = 0;
  destroyRect();
  // Must be cleared before the load, or RectLoaded would destroy the banner as soon as it arrives.
  BannerHide = false;
  LoadRect(adPosition, adsize);
}

void AdsManagerWrapper::LoadRect(AdPosition position, AdSize size) {
  destroyRect();
  RectbannerView =
      make(AdFormat::Banner, unitAt(BanneradUnitIdRect, RectBannerCount),
           {&AdsManagerWrapper::RectLoaded, &AdsManagerWrapper::RectFailed}, {size, position});
  RectbannerView->load(request());
}

void AdsManagerWrapper::RectFailed(const std::shared_ptr<Ad>& failed, const std::string& message) {
  logFailure(failed, message);
  if (failed == RectbannerView && nextUnit(RectBannerCount, BanneradUnitIdRect)) {
    LoadRect(AdPosition::BottomLeft, AdSize::MediumRectangle);
  }
}

void AdsManagerWrapper::RectLoaded(const std::shared_ptr<Ad>& loaded) {
  if (BannerHide) loaded->destroy();
}

void AdsManagerWrapper::HideBanner() {
  if (!InitSucceded) return;
  BannerHide = true;
  destroyRect();
}

void AdsManagerWrapper::destroyRect() {
  if (RectbannerView) RectbannerView->destroy();
}

// App-open ads.

void AdsManagerWrapper::LoadAppOpen() {
  // Stays null until AppOpenLoaded reports the new ad, which waits in appOpenLoading_ meanwhile.
  ad = nullptr;
  // OpenAdCount is not reset after a success: if the ID at index 1 loaded, the next load starts at
  // index 1 too.
  appOpenLoading_ = make(AdFormat::AppOpen, unitAt(OpenadUnitId, OpenAdCount),
                         {&AdsManagerWrapper::AppOpenLoaded, &AdsManagerWrapper::AppOpenFailed});
  appOpenLoading_->load(request());
}

void AdsManagerWrapper::AppOpenLoaded(const std::shared_ptr<Ad>& loaded) {
  if (loaded == appOpenLoading_) ad = loaded;
}

void AdsManagerWrapper::AppOpenFailed(const std::shared_ptr<Ad>& failed,
                                      const std::string& message) {
  log().info("App-open ad failed to load: " + message);
  if (failed == appOpenLoading_ && nextUnit(OpenAdCount, OpenadUnitId)) LoadAppOpen();
}

void AdsManagerWrapper::ShowOpenAdIfAvailable() {
  if (!InitSucceded) return;
  log().info("ShowOpenAd");
  // While this is false nothing is shown and no load starts; once it is true, a fresh ad is
  // requested whether or not one was shown.
  if (!RemoteValues::isDealayCompleteForAds()) return;
  if (ad && ad->isLoaded()) ad->show();
  LoadAppOpen();
}

void AdsManagerWrapper::onApplicationPause(bool paused) {
  if (paused || !RemoteValues::isOpenAdEnabled()) return;
  // After an interstitial has set AdShown, the first return to the game shows no app-open ad and
  // clears the flag; the return after that may show one.
  if (!AdShown) ShowOpenAdIfAvailable();
  AdShown = false;
}

}  // namespace dg
