/*
 * Drives the ad manager against a scripted network that records each ad made and lets the test
 * decide when it fills, fails or closes. The network's answers are handled on the main thread, so
 * a step() must follow one before its effect can be checked. Most tests go through setUp(), which
 * gives consent, waits out the delay and answers for the network; remote values, where a test
 * needs them, are started before that. The rest cover the run controller's riding state and the
 * components that show ads while enabled.
 */
#include <gtest/gtest.h>

#include "ScriptedServices.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdShower.h"
#include "services/AdsManagerWrapper.h"
#include "services/RemoteValues.h"
#include "services/ShowRectangularBanner.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

using Made = ScriptedAdNetwork::Made;

// The order matters: the manager walks a list from the front, and without floor IDs it starts at
// the third entry, "-main".
std::vector<std::string> ids(const std::string& kind) {
  return {kind + "-floor-1", kind + "-floor-2", kind + "-main", kind + "-backup"};
}

class AdsManagerWrapperTest : public GameFixture {
 protected:
  AdsManagerWrapperTest() {
    auto scripted = std::make_unique<ScriptedAdNetwork>();
    // The raw pointer is taken before the move hands the network to the engine, which owns it from
    // then on.
    network = scripted.get();
    engine().services().setAds(std::move(scripted));
  }
  // The instance is static and outlives the fixture. Left set, it could make the next test's
  // manager look like a later one, which removes itself.
  ~AdsManagerWrapperTest() override { AdsManagerWrapper::Instance = nullptr; }

  // The remote values, started with these switches.
  void startRemoteValues(bool floorIds, bool openAd = true) {
    RemoteValues& values = scene().createObject("RemoteValues").addComponent<RemoteValues>();
    // The defaults must be in place before the values are started. Floor IDs decide where each
    // list begins, and AdDelay is the number of seconds between app-open ads.
    values.defaults = {{"FloorID", ConfigValue::ofBool(floorIds)},
                       {"OpenAd", ConfigValue::ofBool(openAd)},
                       {"AdDelay", ConfigValue::ofNumber(60)}};
    values.iniliaze();
  }
  AdsManagerWrapper& make() {
    // The IDs are filled in before the caller's first step(), so the manager does not run a frame
    // without them.
    AdsManagerWrapper& ads = scene().createObject("AdsManager").addComponent<AdsManagerWrapper>();
    ads.interStitialadUnitId = ids("inter");
    ads.interStitialadUnitIdCP = "inter-checkpoint";
    ads.RewardedadUnitId = ids("reward");
    ads.BanneradUnitId = ids("banner");
    ads.BanneradUnitIdRect = ids("rect");
    ads.OpenadUnitId = ids("open");
    return ads;
  }
  // Consent answered, the 2 s wait, and the network's answer.
  AdsManagerWrapper& setUp(int consent = 1) {
    // Tests call this themselves; gtest does not run it, as its own hook is SetUp.
    store().setInt(Constants::UserConsentKey, consent);
    AdsManagerWrapper& ads = make();
    step();
    ads.initialize(consent);
    // The wait runs 0.1 s past the delay, so the network has been asked by then and the callback
    // called next is set.
    runFor(AdsManagerWrapper::kSetUpDelay + 0.1f);
    network->setUp();
    step();
    return ads;
  }
  KeyValueStore& store() { return engine().store(); }

  ScriptedAdNetwork* network = nullptr;
};

TEST_F(AdsManagerWrapperTest, NothingHappensBeforeTheNetworkIsSetUpTwoSecondsAfterConsent) {
  AdsManagerWrapper& ads = make();
  step();
  // None of these calls may reach the network before initialize; the empty list of made ads below
  // shows it.
  ads.ShowInterstitial();
  ads.ShowRewardedVideo([] {});
  ads.ShowSmartBanner();
  ads.ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  EXPECT_TRUE(network->made.empty());
  ads.initialize(1);
  // 1.9 s falls just short of the 2 s wait and the next 0.2 s crosses it, which pins the delay
  // from both sides.
  runFor(1.9f);
  EXPECT_FALSE(network->setUp) << "set up 2 s after initialize";
  runFor(0.2f);
  ASSERT_TRUE(network->setUp);
  network->setUp();
  EXPECT_FALSE(ads.InitSucceded) << "the answer is handled on the main thread";
  step();
  EXPECT_TRUE(ads.InitSucceded);
  // Interstitials load two at once, the first of the list and the separate checkpoint ID, while
  // the other formats load one.
  EXPECT_EQ(network->loadsOf(AdFormat::Interstitial),
            (std::vector<std::string>{"inter-floor-1", "inter-checkpoint"}));
  EXPECT_EQ(network->loadsOf(AdFormat::Rewarded), (std::vector<std::string>{"reward-floor-1"}));
  EXPECT_EQ(network->loadsOf(AdFormat::AppOpen), (std::vector<std::string>{"open-floor-1"}));
}

TEST_F(AdsManagerWrapperTest, WithoutFloorIdsTheFirstRequestOfEachKindUsesTheThirdId) {
  // Started before setUp(), because the first loads go out as soon as the network has answered.
  startRemoteValues(false);
  AdsManagerWrapper& ads = setUp();
  ads.ShowSmartBanner();
  ads.ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  for (auto [format, first] :
       {std::pair{AdFormat::Rewarded, "reward-main"}, std::pair{AdFormat::AppOpen, "open-main"}}) {
    EXPECT_EQ(network->loadsOf(format).front(), first);
  }
  EXPECT_EQ(network->of(AdFormat::Interstitial).front()->unitId, "inter-main");
  const std::vector<Made*> banners = network->of(AdFormat::Banner);
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0]->unitId, "banner-main");
  EXPECT_EQ(banners[1]->unitId, "rect-main");
}

TEST_F(AdsManagerWrapperTest, AFailingListIsWalkedOnceThenTheNextRequestStartsAtTheTop) {
  AdsManagerWrapper& ads = setUp();
  // The newest interstitial from the list. The checkpoint ad has an ID of its own and takes no
  // part in the walk.
  auto current = [this] {
    Made* last = nullptr;
    for (Made* m : network->of(AdFormat::Interstitial)) {
      if (m->unitId != "inter-checkpoint") last = m;
    }
    return last;
  };
  std::vector<std::string> walked;
  // Each failure should bring a new ad. When the newest is still the one that failed, the walk is
  // over and the loop ends; the cap of 10 stops a list that keeps wrapping round.
  for (Made* loading = current(); loading && walked.size() < 10;) {
    walked.push_back(loading->unitId);
    network->fail(*loading);
    step();
    loading = current() == loading ? nullptr : current();
  }
  EXPECT_EQ(walked, ids("inter")) << "each ID once, then no more loads";
  EXPECT_EQ(ads.InterStiitalCount, 0);
  ads.ShowInterstitial();
  EXPECT_EQ(current()->unitId, "inter-floor-1") << "the next request starts again at the top";
}

TEST_F(AdsManagerWrapperTest, AnEarnedRewardRunsItsActionOnceInTheNextFrameAndAnEarlyCloseNever) {
  AdsManagerWrapper& ads = setUp();
  int rewards = 0;
  // The early close comes first and must add nothing, so the total after the second pass is
  // exactly the one earned reward.
  for (bool earned : {false, true}) {
    Made& video = network->last(AdFormat::Rewarded);
    network->fill(video);
    step();
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo([&rewards] { ++rewards; });
    EXPECT_EQ(video.shows, 1);
    // The reward is queued here and runs in the next step(); the ten further frames show that it
    // is not run again.
    network->close(video, earned);
    EXPECT_EQ(rewards, 0) << "not on the network's thread";
    step();
    EXPECT_EQ(rewards, earned ? 1 : 0) << "earned " << earned;
    step(10);
    EXPECT_EQ(rewards, earned ? 1 : 0) << "once";
    // last() now finds the replacement ad, which has been requested once.
    EXPECT_EQ(network->last(AdFormat::Rewarded).requests.size(), 1u) << "the next one loads";
  }
}

TEST_F(AdsManagerWrapperTest, ReturningAfterTheGamesOwnInterstitialShowsNoAppOpenAd) {
  startRemoteValues(true);
  AdsManagerWrapper& ads = setUp();
  network->fill(network->last(AdFormat::AppOpen));
  network->fill(*network->of(AdFormat::Interstitial).front());
  step();
  ads.ShowInterstitial();
  ASSERT_EQ(network->of(AdFormat::Interstitial).front()->shows, 1);
  // Pausing and resuming stands for leaving the game and coming back. The first return belongs to
  // the interstitial and is passed over; the second must show the app-open ad.
  engine().setPaused(true);
  engine().setPaused(false);
  EXPECT_EQ(network->last(AdFormat::AppOpen).shows, 0) << "back from the game's own ad";
  engine().setPaused(true);  // the home button this time
  engine().setPaused(false);
  EXPECT_EQ(network->of(AdFormat::AppOpen).front()->shows, 1);
  EXPECT_EQ(network->of(AdFormat::AppOpen).size(), 2u) << "the next one loads";
}

TEST_F(AdsManagerWrapperTest, TheFirstAppOpenCheckPassesAndASecondWithinTheDelayDoesNot) {
  startRemoteValues(true);
  AdsManagerWrapper& ads = setUp();
  Made& first = network->last(AdFormat::AppOpen);
  network->fill(first);
  step();
  ads.ShowOpenAdIfAvailable();
  EXPECT_EQ(first.shows, 1);
  Made& second = network->last(AdFormat::AppOpen);
  network->fill(second);
  step();
  ads.ShowOpenAdIfAvailable();
  EXPECT_EQ(second.shows, 0) << "within AdDelay of the last one";
  // Moves the time of the last ad back 61 s, past the delay of 60, instead of waiting. The second
  // ad was filled but held back, so it can still be shown.
  RemoteValues::Time1ForAds -= std::chrono::seconds(61);
  ads.ShowOpenAdIfAvailable();
  EXPECT_EQ(second.shows, 1);
}

TEST_F(AdsManagerWrapperTest, ARectangleArrivingAfterHideBannerIsDestroyed) {
  AdsManagerWrapper& ads = setUp();
  ads.ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  Made& first = network->last(AdFormat::Banner);
  EXPECT_EQ(first.placement.size, AdSize::MediumRectangle);
  // The failure is queued until the next step(), so HideBanner runs before it is handled. The
  // manager still asks for the next ID, and must then drop the rectangle when it arrives.
  network->fail(first);  // on its way to the main thread when the banner is hidden
  ads.HideBanner();
  EXPECT_TRUE(first.destroyed);
  step();
  Made& fallback = network->last(AdFormat::Banner);
  ASSERT_NE(&fallback, &first) << "the failure walks on to the next ID";
  network->fill(fallback);
  step();
  EXPECT_TRUE(fallback.destroyed) << "it arrived after HideBanner";

  // Asking again makes a rectangle wanted once more, so the earlier hide must not destroy this
  // one.
  ads.ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
  Made& wanted = network->last(AdFormat::Banner);
  network->fill(wanted);
  step();
  EXPECT_FALSE(wanted.destroyed) << "one that arrives while wanted stays";
}

TEST_F(AdsManagerWrapperTest, EveryRequestIsMarkedNonPersonalisedUnlessConsentWasGiven) {
  for (int consent : {0, 1}) {
    AdsManagerWrapper& ads = setUp(consent);
    ads.ShowSmartBanner();
    ads.ShowRectBanner(AdPosition::BottomLeft, AdSize::MediumRectangle);
    // Two interstitials, a rewarded ad, an app-open ad and the two banners make six, so the loop
    // below checks each format.
    ASSERT_GE(network->made.size(), 6u);
    for (const auto& m : network->made) {
      for (const AdRequest& r : m->requests) {
        // A request carries "1" when it must be non-personalised and "0" after consent.
        EXPECT_EQ(r.extra("npa"), consent == 1 ? "0" : "1") << m->unitId;
      }
    }
    // The old manager must be gone before the next pass makes its own, which would otherwise
    // remove itself. Clearing the list keeps the first pass's requests out of the second check.
    ads.object().destroy();
    step();
    network->made.clear();
  }
}

// A run controller whose ride is on or off as the test says.
class ScriptedRun : public RunController {
 public:
  static inline RunControllerSlot<ScriptedRun> Instance;
  bool riding = false;
  std::vector<PlayerBikes_Class> bikes;
  Ref<camSwitcher> rig;

  // Registers this run as the current one, so it must wake before the manager can ask whether a
  // ride is on.
  void awake() override { Instance = this; }
  std::vector<PlayerBikes_Class>& playerBikes() override { return bikes; }
  const Ref<camSwitcher>& cameraRig() const override { return rig; }
  std::optional<RideLevel> rideLevel() const override { return std::nullopt; }
  void ResetBikeAttributes() override {}
  bool rideInProgress() const override { return riding; }
};

TEST_F(AdsManagerWrapperTest, TheNetworkIsToldWhenThePlayerIsRidingAndNotWhilePaused) {
  setUp();
  ScriptedRun& run = scene().createObject("Run").addComponent<ScriptedRun>();
  step();
  EXPECT_FALSE(network->riding);
  run.riding = true;
  step();
  EXPECT_TRUE(network->riding);
  // The run still says it is riding; the stopped clock alone must turn the answer to false.
  engine().time().setTimeScale(0.0f);
  step();
  EXPECT_FALSE(network->riding) << "a paused ride may show one";
}

TEST_F(AdsManagerWrapperTest, ALaterAdManagerRemovesItself) {
  AdsManagerWrapper& first = make();
  make();
  step();
  EXPECT_EQ(AdsManagerWrapper::Instance.get(), &first);
  // Both scenes are counted, so the surviving manager is found whether or not it has been moved to
  // the persistent scene.
  EXPECT_EQ(scene().findObjectsOfType<AdsManagerWrapper>().size() +
                engine().scenes().persistentScene().findObjectsOfType<AdsManagerWrapper>().size(),
            1u);
}

TEST_F(AdsManagerWrapperTest, AdShowerShowsItsAdsWhenEnabledAndHidesTheRectangleAfter) {
  setUp();
  network->fill(*network->of(AdFormat::Interstitial).front());
  step();
  struct Case {
    const char* placeholder;
    int interstitialShows;
  };
  // Both cases watch the same interstitial, so its count adds up: still 0 after "OnSuccess", then
  // 1 after "OnPause".
  for (const Case c : {Case{"OnSuccess", 0}, Case{"OnPause", 1}}) {
    SceneObject& holder = scene().createObject(c.placeholder);
    // The holder is inactive while the fields are filled in, so that enabling it below acts on the
    // finished settings.
    holder.setActive(false);
    AdShower& shower = holder.addComponent<AdShower>();
    shower.rectangle_Banner = true;
    shower.Instertital = true;
    shower.PlaceholderName_String = c.placeholder;
    holder.setActive(true);
    EXPECT_EQ(network->of(AdFormat::Interstitial).front()->shows, c.interstitialShows)
        << c.placeholder;
    Made& rect = network->last(AdFormat::Banner);
    EXPECT_EQ(rect.placement.position, AdPosition::BottomLeft);
    holder.setActive(false);
    EXPECT_TRUE(rect.destroyed);
    EXPECT_FLOAT_EQ(scene().system<RenderSettings>().ambientLight.r, 1.45f);
  }
}

TEST_F(AdsManagerWrapperTest, ShowRectangularBannerHoldsTheRectangleWhileEnabled) {
  setUp();
  SceneObject& holder = scene().createObject("Banner");
  holder.addComponent<ShowRectangularBanner>();
  step();
  Made& rect = network->last(AdFormat::Banner);
  EXPECT_EQ(rect.placement.size, AdSize::MediumRectangle);
  EXPECT_FALSE(rect.destroyed);
  holder.setActive(false);
  EXPECT_TRUE(rect.destroyed);
}

}  // namespace
}  // namespace dg::testing
