/*
 * Follows remote settings from a scripted server answer to the values the game reads. start()
 * installs the services and answers the analytics check, RemoteValues is initialized by the end of
 * the first step(), and settle() keeps stepping until the worker thread's fetch has been handled.
 * The variant is read before the fetched values take effect, and the tests rely on that order. The
 * ad gates are static calls, so they can also be asked before start() has created a RemoteValues.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ScriptedServices.h"
#include "platform/core/Scene.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "services/AnalyticsInitialization.h"
#include "services/RemoteValues.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

using Kind = RemoteKeyRule::Kind;

// The game's services started as the boot scene starts them, over a remote configuration
// whose server answers `body`.
class RemoteValuesTest : public GameFixture {
 protected:
  void start(const std::string& body) {
    auto scripted = std::make_unique<RecordingAnalytics>();
    analytics = scripted.get();
    engine().services().setAnalytics(std::move(scripted));
    RemoteConfigSettings settings;
    settings.address = "https://config.dunegrit.example/values.json";
    settings.rules = {{"FloorID", Kind::Bool},
                      {"AdDelay", Kind::Number, 0, 3600},
                      {"UINumber", Kind::Number, 1, 2}};
    // The reply lambda keeps its own copy of body, because the fetch runs on a worker thread and
    // can outlast this call.
    engine().services().setRemoteConfig(std::make_unique<LocalRemoteConfig>(
        settings, [body](const std::string&, std::chrono::milliseconds, size_t) {
          return HttpResponse{true, 200, body, ""};
        }));
    values = &scene().createObject("RemoteValues").addComponent<RemoteValues>();
    // Set before the check is answered, as the answer lets initialization go ahead.
    values->defaults = {{"FloorID", ConfigValue::ofBool(true)},
                        {"OpenAd", ConfigValue::ofBool(true)},
                        {"AdDelay", ConfigValue::ofNumber(60)}};
    scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
    analytics->answer(DependencyStatus::Available);
  }
  // Frames until the fetch's outcome (from the worker thread) has been handled on the main
  // thread, for at most a few seconds of the wall clock.
  void settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Stepping lets the main thread pick up the worker's result; the short sleep gives the worker
    // time, and the deadline stops a lost fetch from hanging the run.
    while (!logged("RemoteConfig::Remote data loaded") && std::chrono::steady_clock::now() < end) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT here leaves only settle(), not the test that called it.
    ASSERT_TRUE(logged("RemoteConfig::Remote data loaded"));
  }

  RecordingAnalytics* analytics = nullptr;
  RemoteValues* values = nullptr;
};

TEST_F(RemoteValuesTest, TheAdGatesBeforeInitialisation) {
  // With nothing initialized the two switches count as on, but the delay gate stays shut.
  EXPECT_TRUE(RemoteValues::isFloorIDEnabled());
  EXPECT_TRUE(RemoteValues::isOpenAdEnabled());
  EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
}

TEST_F(RemoteValuesTest, TheUiVariantIsFixedOnceOnTheFirstRunAndNeverReadAgain) {
  start(R"({"UINumber": 2, "FloorID": false})");
  step();
  ASSERT_TRUE(values->is_initialized);
  // The server sent 2, but that value is not active yet, so 1 is taken and stored.
  EXPECT_EQ(Constants::UINumber, 1) << "read before the fetch's values are activated";
  settle();
  EXPECT_FALSE(RemoteValues::isFloorIDEnabled()) << "the fetched values are active now";
  EXPECT_EQ(Constants::UINumber, 1);
  EXPECT_EQ(engine().store().getInt(Constants::UIRemoteKey), 1);
  EXPECT_EQ(engine().store().getInt(Constants::UIValueInitialized), 1);

  // The next run reads the stored variant, whatever the remote value says by now.
  values->is_initialized = false;
  // Cleared so that the 1 expected below has to be read back from the store.
  Constants::UINumber = 0;
  values->iniliaze();
  EXPECT_EQ(Constants::UINumber, 1);
}

TEST_F(RemoteValuesTest, AValueOfTheWrongTypeKeepsItsDefaultAndIsReportedWithItsKey) {
  start(R"({"AdDelay": "soon"})");
  step();
  settle();
  EXPECT_TRUE(logged("error: RemoteConfig::Value left out: \"AdDelay\" wants a number"));
  // The text is rejected rather than converted, so the 60 from defaults remains.
  EXPECT_EQ(values->getRemoteValue("AdDelay").asNumber(), 60.0);
}

TEST_F(RemoteValuesTest, EachPassingAppOpenCheckRestartsTheDelay) {
  start("{}");
  step();
  EXPECT_TRUE(RemoteValues::isDealayCompleteForAds()) << "the first check of a run";
  EXPECT_FALSE(RemoteValues::isDealayCompleteForAds()) << "a second within AdDelay";
  // Moving the start of the wait back stands in for time passing: 59 s is short of AdDelay's 60,
  // and 2 more make 61. The failed check in between did not restart the wait, or those 2 s would
  // not be enough. The passing one does, so the check after it fails again.
  RemoteValues::Time1ForAds -= std::chrono::seconds(59);
  EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
  RemoteValues::Time1ForAds -= std::chrono::seconds(2);
  EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
  EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
}

}  // namespace
}  // namespace dg::testing
