#pragma once
// A thread that runs posted work once its delay has passed, earliest first (work due at the
// same moment in the order posted). The thread starts with the first work posted. The outside
// services deliver their events through one, as the real services' own threads would. Work still
// waiting when it goes is dropped.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace dg {

class TimedWorker {
 public:
  TimedWorker();
  ~TimedWorker();
  TimedWorker(const TimedWorker&) = delete;
  TimedWorker& operator=(const TimedWorker&) = delete;

  // May be called from any thread, the worker's own included.
  void post(std::chrono::milliseconds delay, std::function<void()> work);
  // Waits until nothing due by now is left to run (tests).
  void drainDue();

 private:
  using Clock = std::chrono::steady_clock;
  struct Item {
    Clock::time_point due;
    uint64_t order = 0;
    std::function<void()> work;
    bool operator>(const Item& o) const { return due != o.due ? due > o.due : order > o.order; }
  };

  void loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> items_;
  uint64_t nextOrder_ = 0;
  bool running_ = false;  // an item is being run
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace dg
