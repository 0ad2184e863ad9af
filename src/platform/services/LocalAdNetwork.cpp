/*
 * Plays the part of an ad network with delays, a seeded random roll and the game's own cards. An
 * ad passes its load() and show() back to the network; a load waits on the worker for the unit's
 * latency, rolls the fill rate there and tells the ad's listener. A filled banner then goes to the
 * screen through the main thread's queue, while other formats wait for show(). Showing a card uses
 * the ad up, so it needs another load before it can be shown again.
 */
#include "platform/services/LocalAdNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace dg {

namespace {

// Fractions of a millisecond are cut off: 0.5 s gives 500 ms.
std::chrono::milliseconds millis(float seconds) {
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
}

}  // namespace

// The first match wins. A missing key gives an empty text, the same as a key stored empty.
std::string AdRequest::extra(const std::string& key) const {
  for (const auto& [k, v] : extras) {
    if (k == key) return v;
  }
  return {};
}

// The ad handed to the game. Queued jobs keep it alive through shared_from_this(), so it has to be
// created by make_shared, as createAd() does. It refers to the network without owning it, so the
// network must outlive its use.
class LocalAdNetwork::LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
 public:
  enum class State { Idle, Loading, Loaded, Used, Destroyed };

  LocalAd(LocalAdNetwork& network, AdFormat format, std::string unitId, AdListener listener,
          BannerPlacement placement)
      : format(format),
        listener(std::move(listener)),
        placement(placement),
        network_(network),
        unitId_(std::move(unitId)) {}

  const std::string& unitId() const override { return unitId_; }
  void load(const AdRequest& request) override { network_.load(shared_from_this(), request); }
  bool isLoaded() const override { return state == State::Loaded; }
  void show() override { network_.show(shared_from_this()); }
  void destroy() override {
    // Jobs already queued test live() when they run, so a load still waiting ends without calling
    // the listener.
    state = State::Destroyed;
    if (bannerHandle >= 0) network_.presenter_->hideBanner(bannerHandle);
    // A negative handle means no banner is up, so a second destroy() hides nothing.
    bannerHandle = -1;
  }
  bool live() const { return state != State::Destroyed; }

  const AdFormat format;
  const AdListener listener;
  const BannerPlacement placement;
  std::atomic<State> state{State::Idle};
  std::atomic<uint64_t> loadNumber{0};  // a newer load replaces one in flight
  bool personalised = false;            // main thread
  int bannerHandle = -1;                // main thread

 private:
  LocalAdNetwork& network_;
  const std::string unitId_;
};

LocalAdNetwork::LocalAdNetwork(AdNetworkSettings settings,
                               std::unique_ptr<AdCardPresenter> presenter,
                               MainThreadQueue& mainThread, Log& log)
    : settings_(std::move(settings)),
      presenter_(std::move(presenter)),
      mainThread_(mainThread),
      log_(log),
      random_(settings_.seed) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::setCreatives(std::vector<AdCreative> creatives) {
  creatives_ = std::move(creatives);
}

void LocalAdNetwork::initialize(std::function<void()> done) {
  // The callback runs on the worker thread once the delay is over.
  worker_.post(millis(settings_.initialiseSeconds), std::move(done));
}

std::shared_ptr<Ad> LocalAdNetwork::createAd(AdFormat format, const std::string& unitId,
                                             AdListener listener, BannerPlacement placement) {
  return std::make_shared<LocalAd>(*this, format, unitId, std::move(listener), placement);
}

// The reference points into constant members of the network, which is why load() can hand it to a
// delayed job.
const AdUnitBehaviour& LocalAdNetwork::behaviourOf(const std::string& unitId) const {
  for (const AdUnitBehaviour& unit : settings_.units) {
    if (unit.id == unitId) return unit;
  }
  return defaultUnit_;
}

bool LocalAdNetwork::fills(const AdUnitBehaviour& unit) {
  // A rate of 0 never fills, and 0.25 fills about one load in four. One seeded generator serves
  // all units, so the sequence of rolls repeats for a given seed.
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < unit.fillRate;
}

void LocalAdNetwork::load(const std::shared_ptr<LocalAd>& ad, const AdRequest& request) {
  // Without this test a destroyed ad would come back to life as Loading.
  if (!ad->live()) return;
  // A request without this key also counts as personalised, since extra() then returns an empty
  // text.
  ad->personalised = request.extra("npa") != "1";
  ad->state = LocalAd::State::Loading;
  // If a second load raises the number from 1 to 2 while the first is waiting, the first job finds
  // 1 against 2 and returns, so the listener hears only of the second.
  const uint64_t number = ++ad->loadNumber;
  const AdUnitBehaviour& unit = behaviourOf(ad->unitId());
  worker_.post(millis(unit.latencySeconds), [this, ad, number, &unit] {
    if (!ad->live() || ad->loadNumber != number) return;
    if (!fills(unit)) {
      ad->state = LocalAd::State::Idle;
      if (ad->listener.failedToLoad) ad->listener.failedToLoad("No fill for " + unit.id);
      return;
    }
    ad->state = LocalAd::State::Loaded;
    if (ad->format == AdFormat::Banner) {
      mainThread_.post([this, ad] {
        // Tested again because the ad may have been destroyed while this was queued. The handle
        // test keeps a repeated load from putting up a second banner.
        if (ad->live() && ad->bannerHandle < 0) {
          ad->bannerHandle = presenter_->showBanner(ad->placement, cardFor(*ad).creative);
        }
      });
    }
    // Called on the worker, possibly before the banner is on the screen.
    if (ad->listener.loaded) ad->listener.loaded();
  });
}

void LocalAdNetwork::show(const std::shared_ptr<LocalAd>& ad) {
  // Banners appear by being loaded, so there is nothing left to show.
  if (ad->format == AdFormat::Banner) return;
  if (ad->state != LocalAd::State::Loaded) {
    log_.info("Ad " + ad->unitId() + " is not loaded; nothing is shown");
    return;
  }
  // Asked last, because a yes to the ad also records the time of showing; an ad that is not loaded
  // must not start the interval. One held back stays Loaded for a later show().
  if (ad->format == AdFormat::Interstitial && interstitialHeldBack()) return;
  // Set before the card opens, so a second show() finds the ad no longer loaded.
  ad->state = LocalAd::State::Used;
  presenter_->showCard(cardFor(*ad), [this, ad](bool countdownDone) {
    // Passed to the worker so that these listener calls arrive on the same thread as those of a
    // load. The reward comes before the closing, and an ad destroyed meanwhile gets neither.
    worker_.post(std::chrono::milliseconds(0), [ad, countdownDone] {
      if (!ad->live()) return;
      const AdListener& l = ad->listener;
      if (ad->format == AdFormat::Rewarded && countdownDone && l.earnedReward) l.earnedReward();
      if (l.closed) l.closed();
    });
  });
}

bool LocalAdNetwork::interstitialHeldBack() {
  if (riding_) {
    log_.info("An interstitial is held back: the player is riding");
    return true;
  }
  const auto now = std::chrono::steady_clock::now();
  const auto since = std::chrono::duration<float>(now - lastInterstitial_).count();
  // The flag is needed because lastInterstitial_ starts at the clock's epoch, which may lie less
  // than the interval back. With 90 s set, a request after 40 s is held back and one after 95 s
  // goes through.
  if (interstitialShown_ && since < settings_.minSecondsBetweenInterstitials) {
    log_.info("An interstitial is held back: the last one was " +
              std::to_string(static_cast<int>(since)) + " s ago");
    return true;
  }
  lastInterstitial_ = now;
  interstitialShown_ = true;
  return false;
}

AdCard LocalAdNetwork::cardFor(const LocalAd& ad) {
  AdCard card;
  card.format = ad.format;
  card.personalised = ad.personalised;
  // Cards and banners share one rotation: three creatives are used in the order 0, 1, 2, 0. The
  // test for an empty list also avoids a remainder by zero.
  if (!creatives_.empty()) card.creative = creatives_[nextCreative_++ % creatives_.size()];
  switch (ad.format) {
    case AdFormat::Rewarded:
      card.countdownSeconds = settings_.rewardedSeconds;
      break;
    case AdFormat::AppOpen:
      card.countdownSeconds = settings_.appOpenCloseAfterSeconds;
      break;
    default:
      // A banner lands here as well, but load() takes only the creative from its card.
      card.countdownSeconds = settings_.interstitialCloseAfterSeconds;
      break;
  }
  return card;
}

}  // namespace dg
