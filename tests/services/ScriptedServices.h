#pragma once
// Scripted stand-ins for the ad network and the analytics service: the test decides when the
// network has set up, which loads fill or fail, and when an ad is closed or earns its reward.
// Events come straight from the test, which plays the network's thread; the game code under
// test hands them to the main thread as it would a real network's.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"

namespace dg::testing {

class ScriptedAdNetwork : public AdNetwork {
 public:
  struct Made {
    AdFormat format;
    std::string unitId;
    AdListener listener;
    BannerPlacement placement;
    std::vector<AdRequest> requests;
    bool loaded = false;
    bool destroyed = false;
    int shows = 0;
  };

  void initialize(std::function<void()> done) override { setUp = std::move(done); }
  std::shared_ptr<Ad> createAd(AdFormat format, const std::string& unitId, AdListener listener,
                               BannerPlacement placement) override;
  void setRideInProgress(bool on) override { riding = on; }

  // The ads made of one format, in order.
  std::vector<Made*> of(AdFormat format) const;
  Made& last(AdFormat format) const;
  // The unit IDs loaded for one format, in order.
  std::vector<std::string> loadsOf(AdFormat format) const;

  void fill(Made& ad);
  void fail(Made& ad);
  // The player closes a shown ad, after earning its reward or not.
  void close(Made& ad, bool earned = false);

  std::function<void()> setUp;
  bool riding = false;
  std::vector<std::shared_ptr<Made>> made;
};

class RecordingAnalytics : public AnalyticsService {
 public:
  // Answered by answer(): the check stays open until the test says.
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    pendingCheck = std::move(done);
  }
  void setCollectionEnabled(bool on) override { collecting = on; }
  void setUiVariant(int variant) override { ui = variant; }
  void logEvent(std::string_view name) override {
    if (collecting) events.emplace_back(name);
  }
  void answer(DependencyStatus status) { pendingCheck(status); }

  std::function<void(DependencyStatus)> pendingCheck;
  bool collecting = false;
  int ui = 0;
  std::vector<std::string> events;
};

}  // namespace dg::testing
