#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/TimedWorker.h"

namespace dg {
namespace {

using std::chrono::milliseconds;

TEST(TimedWorker, RunsDueWorkEarliestFirstAndSameTimesInOrderPosted) {
  TimedWorker worker;
  std::mutex mutex;
  std::vector<int> ran;
  auto record = [&](int n) {
    return [&, n] {
      std::lock_guard lock(mutex);
      ran.push_back(n);
    };
  };
  worker.post(milliseconds(30), record(3));
  worker.post(milliseconds(0), record(1));
  worker.post(milliseconds(0), record(2));
  std::this_thread::sleep_for(milliseconds(60));
  worker.drainDue();
  std::lock_guard lock(mutex);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// The worker sleeps until its earliest item is due; work posted meanwhile grows the queue
// under it (the sanitizer build catches a wait on a moved item).
TEST(TimedWorker, WorkPostedWhileItWaitsForLaterWorkRunsAndTheLaterWorkStaysQueued) {
  TimedWorker worker;
  std::atomic<int> soon = 0;
  std::atomic<bool> late = false;
  worker.post(std::chrono::hours(1), [&] { late = true; });
  std::this_thread::sleep_for(milliseconds(10));
  for (int i = 0; i < 100; ++i) worker.post(milliseconds(0), [&] { ++soon; });
  while (soon < 100) std::this_thread::sleep_for(milliseconds(1));
  worker.drainDue();
  EXPECT_EQ(soon, 100);
  EXPECT_FALSE(late);
}

}  // namespace
}  // namespace dg
