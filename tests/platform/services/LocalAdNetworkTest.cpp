/*
 * Drives the local ad network through loading, showing, closing and destroying ads, with a
 * presenter that records cards and banners instead of drawing them. An ad's events arrive on the
 * network's own thread, and deliverDueEvents brings out those that are due before a test looks at
 * them. Banners take a further step through the main-thread queue, so they appear at runPending. A
 * test plays the player by calling the closed callback kept with a recorded card.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/LocalAdNetwork.h"

namespace dg {
namespace {

// Records what the network asks to show; cards stay up until the test closes them.
class RecordingPresenter : public AdCardPresenter {
 public:
  struct Shown {
    AdCard card;
    std::function<void(bool)> closed;
  };
  std::vector<Shown> cards;
  std::vector<int> banners;  // handles showing

  void showCard(const AdCard& card, std::function<void(bool)> closed) override {
    cards.push_back({card, std::move(closed)});
  }
  int showBanner(const BannerPlacement&, const AdCreative&) override {
    // Handles count up from 1 and are not reused, so hiding one banner cannot remove a later one.
    banners.push_back(next_);
    return next_++;
  }
  void hideBanner(int handle) override { std::erase(banners, handle); }

 private:
  int next_ = 1;
};

// What an ad reported, and on which thread.
struct Events {
  std::mutex mutex;
  std::vector<std::string> seen;
  std::vector<std::thread::id> threads;
  void add(std::string event) {
    std::lock_guard lock(mutex);
    seen.push_back(std::move(event));
    threads.push_back(std::this_thread::get_id());
  }
  // The callbacks keep a plain pointer to this object, so it has to outlive any event still to be
  // delivered.
  AdListener listener() {
    return {[this] { add("loaded"); }, [this](const std::string&) { add("failed"); },
            [this] { add("closed"); }, [this] { add("reward"); }};
  }
};

class LocalAdNetworkTest : public ::testing::Test {
 protected:
  explicit LocalAdNetworkTest(AdNetworkSettings settings = defaults())
      : presenter_(new RecordingPresenter),
        network_(settings, std::unique_ptr<AdCardPresenter>(presenter_), mainThread_, log_) {}

  // Static because it serves as the constructor's default argument, before there is an object. The
  // zero delays make an event due at once, and 1000 seconds between interstitials puts a second
  // one in the same test within the interval.
  static AdNetworkSettings defaults() {
    AdNetworkSettings s;
    s.initialiseSeconds = 0.0f;
    s.minSecondsBetweenInterstitials = 1000.0f;
    s.units = {{"never", 0.0f, 0.0f}, {"always", 1.0f, 0.0f}, {"slow", 1.0f, 0.1f}};
    return s;
  }
  // The unit used here fills without delay, so the ad is loaded when this returns and "loaded" is
  // the first event recorded for it.
  std::shared_ptr<Ad> loaded(AdFormat format, Events& events, const std::string& npa = "0") {
    std::shared_ptr<Ad> ad = network_.createAd(format, "always", events.listener());
    ad->load({{{"npa", npa}}});
    network_.deliverDueEvents();
    return ad;
  }
  RecordingPresenter& presenter() { return *presenter_; }

  MainThreadQueue mainThread_;
  Log log_;
  RecordingPresenter* presenter_;
  LocalAdNetwork network_;
};

TEST_F(LocalAdNetworkTest, AUnitLoadsOrFailsByItsFillRateWithEventsOnTheNetworksThread) {
  Events events;
  network_.createAd(AdFormat::Interstitial, "never", events.listener())->load({});
  network_.deliverDueEvents();
  std::shared_ptr<Ad> ad = loaded(AdFormat::Interstitial, events);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "loaded"}));
  EXPECT_TRUE(ad->isLoaded());
  for (std::thread::id t : events.threads) EXPECT_NE(t, std::this_thread::get_id());
}

TEST_F(LocalAdNetworkTest, ARewardedCardEarnsOnlyWhenWatchedToTheEndAndCanAlwaysBeClosed) {
  for (bool watched : {false, true}) {
    Events events;
    std::shared_ptr<Ad> ad = loaded(AdFormat::Rewarded, events);
    ad->show();
    ASSERT_FALSE(presenter().cards.empty());
    EXPECT_EQ(presenter().cards.back().card.format, AdFormat::Rewarded);
    EXPECT_FALSE(ad->isLoaded()) << "an ad is shown once";
    presenter().cards.back().closed(watched);
    network_.deliverDueEvents();
    // The reward is reported before the closing, so a listener that cleans up on "closed" already
    // has it. An early close gives "closed" alone.
    const std::vector<std::string> expected =
        watched ? std::vector<std::string>{"loaded", "reward", "closed"}
                : std::vector<std::string>{"loaded", "closed"};
    EXPECT_EQ(events.seen, expected) << "watched " << watched;
  }
}

TEST_F(LocalAdNetworkTest, InterstitialsAreHeldBackDuringARideAndWithinTheMinimumInterval) {
  Events events;
  std::shared_ptr<Ad> first = loaded(AdFormat::Interstitial, events);
  network_.setRideInProgress(true);
  first->show();
  EXPECT_TRUE(presenter().cards.empty()) << "none during a ride";
  EXPECT_TRUE(first->isLoaded()) << "kept for later";
  network_.setRideInProgress(false);
  // The same ad shows now without a new load. The refused attempt neither used it up nor started
  // the 1000-second interval.
  first->show();
  ASSERT_EQ(presenter().cards.size(), 1u);
  std::shared_ptr<Ad> second = loaded(AdFormat::Interstitial, events);
  second->show();
  EXPECT_EQ(presenter().cards.size(), 1u) << "too soon after the last one";
  std::shared_ptr<Ad> rewarded = loaded(AdFormat::Rewarded, events);
  rewarded->show();
  EXPECT_EQ(presenter().cards.size(), 2u) << "a rewarded card is the player's own choice";
}

TEST_F(LocalAdNetworkTest, ARequestMarkedNonPersonalisedShowsSo) {
  Events events;
  // The ad is released right after show, while its card stays with the presenter. Rewarded ads are
  // used because the interval would hold back a second interstitial.
  loaded(AdFormat::Rewarded, events, "1")->show();
  loaded(AdFormat::Rewarded, events, "0")->show();
  ASSERT_EQ(presenter().cards.size(), 2u);
  EXPECT_FALSE(presenter().cards[0].card.personalised);
  EXPECT_TRUE(presenter().cards[1].card.personalised);
}

TEST_F(LocalAdNetworkTest, ABannerAppearsOnTheMainThreadUnlessDestroyedFirst) {
  Events events;
  std::shared_ptr<Ad> banner = loaded(AdFormat::Banner, events);
  EXPECT_TRUE(presenter().banners.empty()) << "drawn on the main thread";
  // A banner needs no show call: loading it queues the drawing, which happens here. Its removal by
  // destroy takes effect at once, without another runPending.
  mainThread_.runPending();
  EXPECT_EQ(presenter().banners.size(), 1u);
  banner->destroy();
  EXPECT_TRUE(presenter().banners.empty());

  std::shared_ptr<Ad> late = loaded(AdFormat::Banner, events);
  // The drawing is already queued at this point, so it has to find the ad destroyed when it runs
  // and draw nothing.
  late->destroy();
  mainThread_.runPending();
  EXPECT_TRUE(presenter().banners.empty()) << "a banner destroyed before it was drawn stays away";
}

TEST_F(LocalAdNetworkTest, ADestroyedAdReportsNothingMore) {
  Events events;
  std::shared_ptr<Ad> ad = network_.createAd(AdFormat::Interstitial, "slow", events.listener());
  ad->load({});
  ad->destroy();
  // The unit takes 0.1 seconds, so after 150 ms the event would be due. Checking sooner would pass
  // even if destroy cancelled nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  network_.deliverDueEvents();
  EXPECT_TRUE(events.seen.empty());
}

}  // namespace
}  // namespace dg
