/*
 * Checks that analytics events reach a file as one JSON object per line, and that work posted to
 * the main-thread queue waits for runPending. The tests first run the dependency check, then turn
 * collection on, log events and call flush before reading the file back. Flush has to come before
 * the read, because the tests expect the logged lines to be in the file once it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "support/TempDir.h"

namespace dg {
namespace {

std::vector<nlohmann::json> linesOf(const std::string& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(testing::TempDir::read(file));
  // The parse throws on a line that is cut short or empty, so a torn write fails the test instead
  // of being skipped.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The dependency check's answer, delivered through the main-thread queue.
DependencyStatus check(JsonLinesAnalytics& analytics, MainThreadQueue& mainThread) {
  // The callback writes to this local, so it has to run before the function returns. If runPending
  // did not deliver it, value() below throws and the test fails.
  std::optional<DependencyStatus> answer;
  analytics.checkDependencies([&](DependencyStatus s) { answer = s; });
  EXPECT_FALSE(answer) << "answered later, on the main thread";
  mainThread.runPending();
  return answer.value();
}

TEST(JsonLinesAnalytics, ABurstOfTenThousandEventsIsWrittenWholeAndInOrder) {
  testing::TempDir dir;
  MainThreadQueue mainThread;
  // The test does not create the state folder, so the service has to make it for the check to
  // report Available.
  JsonLinesAnalytics analytics(mainThread, dir.file("state/analytics.jsonl"));
  ASSERT_EQ(check(analytics, mainThread), DependencyStatus::Available);
  analytics.setCollectionEnabled(true);
  analytics.setUiVariant(2);
  constexpr int kBurst = 10000;
  for (int i = 0; i < kBurst; ++i) analytics.logEvent("Event_" + std::to_string(i));
  analytics.flush();

  const std::vector<nlohmann::json> lines = linesOf(dir.file("state/analytics.jsonl"));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) {
    EXPECT_EQ(lines[i]["event"], "Event_" + std::to_string(i));
    ASSERT_EQ(lines[i]["ui"], 2);
  }
  const std::string time = lines.front()["time"];
  EXPECT_EQ(time.size(), 24u) << "2026-05-01T12:00:00.123Z: " << time;
  EXPECT_EQ(time.back(), 'Z');
}

TEST(JsonLinesAnalytics, EventsWhileCollectionIsOffAreDroppedAndNamesAreEscaped) {
  testing::TempDir dir;
  MainThreadQueue mainThread;
  JsonLinesAnalytics analytics(mainThread, dir.file("analytics.jsonl"));
  check(analytics, mainThread);
  analytics.logEvent("before collection");
  analytics.setCollectionEnabled(true);
  // The name holds quotes, a backslash and a newline. Written raw, the newline would split the
  // event over two lines and neither would parse.
  analytics.logEvent("say \"hi\"\\\n");
  analytics.flush();
  const std::vector<nlohmann::json> lines = linesOf(dir.file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "say \"hi\"\\\n");
}

TEST(JsonLinesAnalytics, TheFileIsRotatedAtItsSizeCap) {
  testing::TempDir dir;
  MainThreadQueue mainThread;
  constexpr uintmax_t kCap = 4096;
  JsonLinesAnalytics analytics(mainThread, dir.file("analytics.jsonl"), kCap);
  check(analytics, mainThread);
  analytics.setCollectionEnabled(true);
  // Each line carries a name of at least 26 characters and a time of 24, so 400 events exceed
  // 20000 bytes and pass the 4096 cap several times. The size checks below allow 8192, which
  // leaves room for a file that runs somewhat past the cap before it is rotated.
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 20; ++i)
      analytics.logEvent("A_rather_long_event_name_" + std::to_string(i));
    analytics.flush();
  }
  ASSERT_TRUE(std::filesystem::exists(dir.file("analytics.jsonl.1")));
  EXPECT_LT(std::filesystem::file_size(dir.file("analytics.jsonl")), 2 * kCap);
  EXPECT_LT(std::filesystem::file_size(dir.file("analytics.jsonl.1")), 2 * kCap);
  EXPECT_FALSE(linesOf(dir.file("analytics.jsonl.1")).empty()) << "whole lines in the old file";
}

TEST(JsonLinesAnalytics, AFileThatCannotBeWrittenMakesTheServiceUnavailable) {
  testing::TempDir dir;
  // A plain file stands where the path needs a folder, so the log file can be neither created nor
  // opened.
  testing::TempDir::write(dir.file("blocker"), "a file, not a folder");
  MainThreadQueue mainThread;
  JsonLinesAnalytics analytics(mainThread, dir.file("blocker/analytics.jsonl"));
  EXPECT_EQ(check(analytics, mainThread), DependencyStatus::UnavailableOther);
  EXPECT_NE(analytics.lastError().find("blocker"), std::string::npos) << analytics.lastError();
}

TEST(MainThreadQueue, WorkPostedByOtherThreadsRunsAtTheNextCallInOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  std::thread other([&] {
    for (int i = 0; i < 3; ++i) queue.post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means all three posts are done, so an empty vector shows that posting itself
  // runs nothing. It also lets the vector go without a lock, since the work runs on this thread.
  other.join();
  EXPECT_TRUE(ran.empty());
  queue.runPending();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  queue.runPending();
  EXPECT_EQ(ran.size(), 3u) << "each runs once";
}

}  // namespace
}  // namespace dg
