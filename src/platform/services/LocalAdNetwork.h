#pragma once
// The ad network built into the game: it makes no network traffic and shows the game's own
// cards. How each unit ID behaves comes from data: the share of loads it fills and how long
// a load takes, so a list of unit IDs really falls back when one does not fill. Events are
// delivered on a worker thread (AdNetwork's contract); the cards are drawn by a presenter on
// the main thread.
//
// Pacing, so that the ads stay fair to players: an interstitial is held back (it stays
// loaded, nothing is shown) while a ride is in progress and within a minimum interval of the
// last one shown; a rewarded card can always be closed, and earns its reward only when its
// countdown has run out.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/services/AdCardPresenter.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/TimedWorker.h"

namespace dg {

class Log;
class MainThreadQueue;

struct AdUnitBehaviour {
  std::string id;
  float fillRate = 1.0f;  // 0..1
  float latencySeconds = 0.5f;
};

struct AdNetworkSettings {
  float initialiseSeconds = 0.5f;
  float interstitialCloseAfterSeconds = 5.0f;
  float rewardedSeconds = 15.0f;
  float appOpenCloseAfterSeconds = 3.0f;
  float minSecondsBetweenInterstitials = 90.0f;
  // Unit IDs not listed fill every load after the default latency.
  std::vector<AdUnitBehaviour> units;
  uint32_t seed = 1;
};

class LocalAdNetwork : public AdNetwork {
 public:
  LocalAdNetwork(AdNetworkSettings settings, std::unique_ptr<AdCardPresenter> presenter,
                 MainThreadQueue& mainThread, Log& log);
  ~LocalAdNetwork() override;

  void setCreatives(std::vector<AdCreative> creatives);

  void initialize(std::function<void()> done) override;
  std::shared_ptr<Ad> createAd(AdFormat format, const std::string& unitId, AdListener listener,
                               BannerPlacement placement = {}) override;
  void setRideInProgress(bool riding) override { riding_ = riding; }

  // Waits until the events due by now have been delivered (tests).
  void deliverDueEvents() { worker_.drainDue(); }

 private:
  class LocalAd;
  friend class LocalAd;

  const AdUnitBehaviour& behaviourOf(const std::string& unitId) const;
  // Rolls the unit's fill rate; on the worker thread only.
  bool fills(const AdUnitBehaviour& unit);
  void load(const std::shared_ptr<LocalAd>& ad, const AdRequest& request);
  void show(const std::shared_ptr<LocalAd>& ad);
  bool interstitialHeldBack();
  AdCard cardFor(const LocalAd& ad);

  const AdNetworkSettings settings_;
  const AdUnitBehaviour defaultUnit_;
  std::unique_ptr<AdCardPresenter> presenter_;
  MainThreadQueue& mainThread_;
  Log& log_;
  std::vector<AdCreative> creatives_;
  size_t nextCreative_ = 0;
  bool riding_ = false;
  std::chrono::steady_clock::time_point lastInterstitial_{};
  bool interstitialShown_ = false;
  std::mt19937 random_;  // worker thread only
  TimedWorker worker_;   // last: it stops before the rest goes
};

}  // namespace dg
