/*
 * Pins down which events reach an analytics service whose dependency check is answered by hand.
 * Each test gives the engine a RecordingAnalytics but keeps a reference to it, then adds
 * RemoteValues and AnalyticsInitialization. Adding the latter opens the check, and answer() ends
 * it with the status under test. What happened is read from the recorded events and from the log.
 */
#include <gtest/gtest.h>

#include "ScriptedServices.h"
#include "platform/core/Scene.h"
#include "platform/services/PlatformServices.h"
#include "services/AnalyticsInitialization.h"
#include "services/RemoteValues.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

class AnalyticsInitializationTest : public GameFixture {};

TEST_F(AnalyticsInitializationTest, EventsBeforeTheServiceIsReadyAreLostNotQueued) {
  auto scripted = std::make_unique<RecordingAnalytics>();
  RecordingAnalytics& recorded = *scripted;
  engine().services().setAnalytics(std::move(scripted));
  scene().createObject("RemoteValues").addComponent<RemoteValues>();
  AnalyticsInitialization& entry =
      scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
  // The check is still open, so this event is dropped: answering later does not replay it, and it
  // leaves no line in the log either.
  entry.LogEvent("Too_Early");
  recorded.answer(DependencyStatus::Available);
  entry.LogEvent("In_Time");
  EXPECT_EQ(recorded.events, (std::vector<std::string>{"In_Time"}));
  EXPECT_TRUE(logged("Analytics event: In_Time")) << "echoed to the log";
  EXPECT_FALSE(logged("error: In_Time")) << "an event is no error";
  EXPECT_FALSE(logged("Too_Early"));
}

TEST_F(AnalyticsInitializationTest, WhenAnalyticsCannotStartNothingIsSentAndTheVariantIsStillSet) {
  auto scripted = std::make_unique<RecordingAnalytics>();
  RecordingAnalytics& recorded = *scripted;
  engine().services().setAnalytics(std::move(scripted));
  RemoteValues& remote = scene().createObject("RemoteValues").addComponent<RemoteValues>();
  AnalyticsInitialization& entry =
      scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
  recorded.answer(DependencyStatus::UnavailableOther);
  entry.LogEvent("Never_Sent");
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_FALSE(remote.is_initialized);
  // The failed path still has to settle the variant, since sceneName() appends it to the scene's
  // name.
  EXPECT_EQ(Constants::UINumber, 1) << "scene names still resolve";
  EXPECT_TRUE(logged("error: Could not resolve all analytics dependencies: UnavailableOther"));
}

}  // namespace
}  // namespace dg::testing
