/*
 * Checks a one-time twenty-minute lock whose start is kept in the key-value store, so that a new
 * showing of the button works out the time left from the stored start and the clock. The fixture
 * puts a recorder in place of the notification service and a lambda in the static
 * FreeModeTimmer::clock. Tests jump the clock by changing `now` between showings, while runFor()
 * passes the frames that count the text down. The store, its keys and `now` have to be set before
 * showButton(), because the timer acts on them as the button is activated.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "freeride/FreeModeTimmer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Notifications.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace dg {
namespace {

using Clock = FreeModeTimmer::Clock;
using std::chrono::minutes;
using std::chrono::seconds;

struct ScheduleRecorder : Notifications {
  std::vector<std::pair<LocalNotification, seconds>> scheduled;
  void schedule(const LocalNotification& n, seconds delay) override {
    scheduled.emplace_back(n, delay);
  }
  void showDue() override {}
};

// The mode screen's free-ride button with its lock, shown as the screen opens, on a clock the
// test moves.
class FreeModeTimmerTest : public testing::GameFixture {
 protected:
  // The raw pointer is taken before the move, since the services own the recorder afterwards. The
  // clock lambda captures `this`, so later changes to `now` reach the timer without setting the
  // clock again.
  FreeModeTimmerTest() {
    auto recorder = std::make_unique<ScheduleRecorder>();
    notifications = recorder.get();
    engine().services().setNotifications(std::move(recorder));
    FreeModeTimmer::clock = [this] { return now; };
  }
  // The clock is static and outlives the fixture, so the lambda holding `this` has to be replaced
  // before the fixture is gone.
  ~FreeModeTimmerTest() override { FreeModeTimmer::clock = Clock::now; }

  // Shows the mode screen again: a new button, as a new screen or a restarted game has.
  FreeModeTimmer& showButton() {
    if (screen) {
      screen->setActive(false);
      screen->destroy();
    }
    screen = &scene().createObject("FreeModeButton");
    // The object stays inactive while the timer is added and its references are filled; the
    // activation at the end is then the first point where the timer runs, with the button, lock
    // and text in place.
    screen->setActive(false);
    button = &screen->addComponent<Button>();
    SceneObject& lock = scene().createObject("TimerLock", &screen->node());
    FreeModeTimmer& timer = screen->addComponent<FreeModeTimmer>();
    timer.FreeModeBtn = *button;
    timer.TimerLock = lock;
    timer.TimeText = lock.addComponent<Text>();
    screen->setActive(true);
    return timer;
  }

  Clock::time_point now = Clock::time_point(seconds(1'800'000'000));
  ScheduleRecorder* notifications = nullptr;
  SceneObject* screen = nullptr;
  Button* button = nullptr;
};

TEST_F(FreeModeTimmerTest, TheFirstShowingLocksForTwentyMinutesAndSchedulesTheNotification) {
  FreeModeTimmer& timer = showButton();
  EXPECT_TRUE(timer.locked());
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(timer.TimeText->text, "20:00");
  EXPECT_EQ(engine().store().getInt(Constants::CountDownFMKey), 1);
  EXPECT_EQ(engine().store().getString(Constants::GameStartTimeKey), "1800000000");
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].second, seconds(1200));
  EXPECT_EQ(notifications->scheduled[0].first.title, "Dunegrit Motocross Racing");
  EXPECT_EQ(notifications->scheduled[0].first.text,
            "Freestyle Motocross mode is unlocked! Tap to play");
  // `now` stands still here, so the fall comes from frames alone. The count drops in whole-second
  // steps: 1200 - 2 gives 19:58 after 2.5 s, where a continuous count would be at 1197.5 and read
  // 19:57.
  runFor(2.5f);
  EXPECT_EQ(timer.TimeText->text, "19:58") << "a second off the count each second";
}

TEST_F(FreeModeTimmerTest, TheStoredStartSurvivesARestartAndTheLockOpensForGoodAfterIt) {
  testing::TempDir dir;
  engine().setStore(openProfileStore(dir.path(), engine().log()));
  showButton();
  std::string error;
  ASSERT_TRUE(engine().store().commit(error)) << error;
  // The game starts again ten minutes later: a new store read from the same folder.
  now += minutes(10);
  // The static start time would outlive the simulated restart within this process. Clearing it
  // leaves the stored text as the source of the ten minutes already passed.
  FreeModeTimmer::GameStartTime = {};
  engine().setStore(openProfileStore(dir.path(), engine().log()));
  FreeModeTimmer& again = showButton();
  EXPECT_TRUE(again.locked());
  EXPECT_EQ(again.TimeText->text, "10:00");
  EXPECT_EQ(notifications->scheduled.size(), 1u) << "scheduled once, at the first showing";
  // 1201 s after the stored start, one second past the 1200 s lock.
  now += minutes(10) + seconds(1);
  FreeModeTimmer& open = showButton();
  EXPECT_FALSE(open.locked());
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(open.enabled());
  EXPECT_EQ(engine().store().getInt(Constants::TimeEndKey), 1);
  // The clock now reads 39 min 59 s before the stored start, so elapsed time no longer accounts
  // for an open lock; the end recorded in the store does.
  now -= minutes(60);
  EXPECT_FALSE(showButton().locked()) << "once open it stays open, whatever the clock says";
}

TEST_F(FreeModeTimmerTest, TheCountdownOnScreenOpensTheButtonWhenItRunsOut) {
  showButton();
  // 1200 - 1195 leaves five seconds at the showing. They pass as frames, and the extra 0.1 s lets
  // the last tick happen.
  now += seconds(1195);
  FreeModeTimmer& later = showButton();
  EXPECT_EQ(later.TimeText->text, "00:05");
  runFor(5.1f);
  EXPECT_FALSE(later.locked());
  EXPECT_TRUE(button->interactable);
}

TEST_F(FreeModeTimmerTest, AClockSetBackNeitherOpensEarlyNorShowsMoreThanTwentyMinutes) {
  showButton();
  now -= std::chrono::hours(5);
  // The stored start lies five hours ahead of the clock, which uncapped would leave 320 minutes;
  // the time left is held to 20:00.
  FreeModeTimmer& timer = showButton();
  EXPECT_TRUE(timer.locked());
  EXPECT_EQ(timer.TimeText->text, "20:00");
  // Had the showing under the earlier clock stored a new start, 5 h 19 min would have passed by
  // now and the lock would be open.
  now += std::chrono::hours(5) + minutes(19);
  EXPECT_TRUE(showButton().locked()) << "19 minutes after the stored start";
}

TEST_F(FreeModeTimmerTest, ADamagedStoredStartIsReportedAndTheCountdownStartsAgain) {
  // A count-down mark of 1 says the countdown has begun, so the timer reads the stored start. Text
  // that is no number is logged, then overwritten with the current time.
  engine().store().setInt(Constants::CountDownFMKey, 1);
  engine().store().setString(Constants::GameStartTimeKey, "yesterday");
  FreeModeTimmer& timer = showButton();
  EXPECT_TRUE(logged("\"GameStartTime\" holds \"yesterday\""));
  EXPECT_TRUE(timer.locked());
  EXPECT_EQ(timer.TimeText->text, "20:00");
  EXPECT_EQ(engine().store().getString(Constants::GameStartTimeKey), "1800000000");
}

// Fractions of a second are cut, not rounded: 600.9 reads 10:00. Both fields keep two digits.
TEST(FreeModeTimmerText, TheCountdownShowsMinutesAndSecondsOfTheWholeSecondsLeft) {
  EXPECT_EQ(FreeModeTimmer::countdownText(1200.0f), "20:00");
  EXPECT_EQ(FreeModeTimmer::countdownText(600.9f), "10:00");
  EXPECT_EQ(FreeModeTimmer::countdownText(59.0f), "00:59");
  EXPECT_EQ(FreeModeTimmer::countdownText(0.0f), "00:00");
}

}  // namespace
}  // namespace dg
