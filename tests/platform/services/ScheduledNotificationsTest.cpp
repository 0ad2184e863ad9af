/*
 * Checks that reminders are kept in the store until they are due, shown once and then removed. The
 * fixture holds the store, the clock and the list of shown texts, so a service can be destroyed
 * and another started on the same state, as when the game is closed and reopened. Nothing appears
 * by the passing of time alone: a test moves now and calls showDue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ScheduledNotifications.h"
#include "platform/store/KeyValueStore.h"

namespace dg {
namespace {

using namespace std::chrono_literals;
using Clock = ScheduledNotifications::Clock;

struct Recorder : NotificationPoster {
  // The service owns the poster and destroys it with itself, so the texts go to a vector of the
  // fixture that lasts beyond either.
  std::vector<std::string>* shown;
  explicit Recorder(std::vector<std::string>* s) : shown(s) {}
  void post(const LocalNotification& n) override { shown->push_back(n.title + ": " + n.text); }
};

class ScheduledNotificationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<ScheduledNotifications> start() {
    log.setSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    return std::make_unique<ScheduledNotifications>([this]() -> KeyValueStore& { return store; },
                                                    log, std::make_unique<Recorder>(&shown),
                                                    [this] { return now; });
  }

  Clock::time_point now = Clock::time_point(std::chrono::hours(24 * 20000));
  KeyValueStore store;
  Log log;
  std::vector<std::string> lines;
  std::vector<std::string> shown;
};

TEST_F(ScheduledNotificationsTest, AReminderIsShownWhenDueAndOnlyOnce) {
  auto service = start();
  service->schedule({"Dunegrit", "Tap to claim free gifts"}, 24h);
  service->schedule({"Dunegrit", "Open for a surprise reward!"}, 1h);
  service->showDue();
  EXPECT_TRUE(shown.empty());
  now += 2h;
  service->showDue();
  EXPECT_EQ(shown, (std::vector<std::string>{"Dunegrit: Open for a surprise reward!"}));
  EXPECT_EQ(service->pending(), 1u);
  // The clock is now 25 hours on, past the 24-hour reminder. The second showDue finds nothing
  // left, so the count is 2 and not 3.
  now += 23h;
  service->showDue();
  service->showDue();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(service->pending(), 0u);
}

TEST_F(ScheduledNotificationsTest, AReminderDueWhileTheGameWasClosedShowsAtTheNextStart) {
  // The service is gone at the end of this statement, so the reminder can reach the next one only
  // through the store.
  start()->schedule({"Dunegrit", "Your daily reward is available now! Tap to claim"}, 24h);
  now += 30h;  // the game was closed meanwhile
  auto nextRun = start();
  nextRun->showDue();
  EXPECT_EQ(
      shown,
      (std::vector<std::string>{"Dunegrit: Your daily reward is available now! Tap to claim"}));
}

TEST_F(ScheduledNotificationsTest, ADamagedScheduleIsReportedOnceWithItsKeyAndKept) {
  // The entry is valid JSON with text where a time belongs, so the damage lies in the content and
  // not in the syntax.
  store.setString(ScheduledNotifications::kProfileKey, "[{\"due\": \"soon\"}]");
  auto service = start();
  service->showDue();
  now += 5s;
  service->showDue();
  // Two calls 5 seconds apart give one line, so a damaged schedule does not fill the log when
  // showDue is called again and again.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(ScheduledNotifications::kProfileKey), std::string::npos);
  EXPECT_EQ(store.getString(ScheduledNotifications::kProfileKey), "[{\"due\": \"soon\"}]");
}

}  // namespace
}  // namespace dg
