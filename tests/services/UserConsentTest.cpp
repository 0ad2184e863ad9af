/*
 * Plays the first scene of the game with a recorded analytics service and a scripted ad network.
 * startGame() loads the scene, answers the analytics check and steps once; the tests then call the
 * panel's button handlers and look at the stored answer, the loading object and the events.
 * Calling startGame() again on the same engine stands for the next start, because the key-value
 * store carries over.
 */
#include <gtest/gtest.h>

#include "ScriptedServices.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "services/ConsentPanel.h"
#include "services/UserConsent.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

constexpr const char* kPolicy = "https://play.dunegrit.example/privacy";

// The first scene of one start of the game: analytics ready, the ad manager, and the panel.
class UserConsentTest : public GameFixture {
 protected:
  UserConsentTest() {
    auto analytics = std::make_unique<RecordingAnalytics>();
    recorded = analytics.get();
    engine().services().setAnalytics(std::move(analytics));
    auto ads = std::make_unique<ScriptedAdNetwork>();
    network = ads.get();
    engine().services().setAds(std::move(ads));
  }
  // Instance is static and would otherwise still point to this test's manager when the next test
  // runs.
  ~UserConsentTest() override { AdsManagerWrapper::Instance = nullptr; }

  UserConsent& startGame() {
    engine().scenes().registerScene("First", [this](Scene& s) {
      s.createObject("AdsManager").addComponent<AdsManagerWrapper>().interStitialadUnitId = {"a"};
      s.createObject("Analytics").addComponent<AnalyticsInitialization>();
      loading = &s.createObject("LoadingScene");
      // Starts hidden; its becoming active is what goneOn() reads as having moved on.
      loading->setActive(false);
      // The builder runs again at the next load, so panel and loading then refer to the new scene,
      // and a UserConsent reference from an earlier startGame() must not be used any more.
      panel = &ConsentPanel::build(s, kPolicy, *loading);
    });
    engine().scenes().loadScene("First");
    // The scene must be loaded first: adding AnalyticsInitialization is what opens the check that
    // answer() completes.
    recorded->answer(DependencyStatus::Available);
    step();
    return *panel;
  }
  bool panelShown() const { return panel->object().activeSelf(); }
  bool goneOn() const { return loading->activeSelf(); }
  // The default of -1 tells a key never stored from a stored 0.
  int stored(std::string_view key) { return engine().store().getInt(key, -1); }
  // The ad manager sets up 2 s after the answer once the network has answered.
  bool adsSetUp() {
    runFor(AdsManagerWrapper::kSetUpDelay + 0.1f);
    // An empty setUp means the manager has not called initialize(), so there is nothing to answer.
    if (!network->setUp) return false;
    // Plays the network's answer; the step after it lets the main thread handle it.
    network->setUp();
    step();
    return AdsManagerWrapper::Instance->InitSucceded;
  }

  RecordingAnalytics* recorded = nullptr;
  ScriptedAdNetwork* network = nullptr;
  SceneObject* loading = nullptr;
  UserConsent* panel = nullptr;
};

TEST_F(UserConsentTest, APlayerWhoAcceptedOnceIsNeverAskedAgain) {
  UserConsent& first = startGame();
  EXPECT_TRUE(panelShown());
  EXPECT_FALSE(goneOn());
  first.Ok();
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(goneOn());
  EXPECT_EQ(Constants::SceneToLoad, Constants::MainMenuScene);
  EXPECT_EQ(stored(Constants::UserConsentKey), 1);
  EXPECT_EQ(stored(Constants::IsInitializeKey), 1);

  startGame();
  EXPECT_FALSE(panelShown()) << "the next start goes straight on";
  EXPECT_TRUE(goneOn());
  EXPECT_TRUE(adsSetUp()) << "the ad manager set up 2 s after the start";
  // The list covers both starts, so it also shows that the second one logged neither an opened
  // panel nor an answer.
  EXPECT_EQ(recorded->events, (std::vector<std::string>{"UserConsent_PanelOpened_With_UI_0",
                                                        "User_Consent_Accepted_With_UI_0"}));
}

// Declining goes on to the main menu too (the panel used to hide and leave the player on an
// empty first scene), with ads non-personalised and the question again at the next start.
TEST_F(UserConsentTest, APlayerWhoDeclinesGoesOnWithNonPersonalisedAdsAndIsAskedAgain) {
  startGame().No();
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(goneOn());
  EXPECT_EQ(Constants::SceneToLoad, Constants::MainMenuScene);
  // A refusal is stored as 0, and a 0 does not keep the next start from asking.
  EXPECT_EQ(stored(Constants::UserConsentKey), 0);
  EXPECT_EQ(stored(Constants::IsInitializeKey), 0);
  ASSERT_TRUE(adsSetUp());
  // Fatal, because front() below needs at least one ad.
  ASSERT_FALSE(network->made.empty());
  EXPECT_EQ(network->made.front()->requests.front().extra("npa"), "1");
  EXPECT_EQ(recorded->events.back(), "User_Consent_PrivacyPolicy_With_UI_0");

  startGame();
  EXPECT_TRUE(panelShown()) << "asked again";
}

TEST_F(UserConsentTest, ThePrivacyPolicyButtonOpensThePolicyPage) {
  startGame().PrivacyPolicy();
  EXPECT_EQ(engine().application().lastOpenedUrl(), kPolicy);
  // Reading the policy is not an answer, so the panel stays up.
  EXPECT_TRUE(panelShown());
}

}  // namespace
}  // namespace dg::testing
