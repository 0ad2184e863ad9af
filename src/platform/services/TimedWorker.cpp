/*
 * Runs queued work on one thread, with the queue and both flags guarded by mutex_. Posting,
 * stopping and finishing an item each notify changed_, which wakes the loop and drainDue() to look
 * at the state again.
 */
#include "platform/services/TimedWorker.h"

#include <utility>

namespace dg {

TimedWorker::TimedWorker() = default;

TimedWorker::~TimedWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TimedWorker::post(std::chrono::milliseconds delay, std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    items_.push({Clock::now() + delay, nextOrder_++, std::move(work)});
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
  }
  changed_.notify_all();
}

// Must not be called from posted work: running_ stays true until that work returns, so the wait
// would never end.
void TimedWorker::drainDue() {
  const Clock::time_point now = Clock::now();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !running_ && (items_.empty() || items_.top().due > now); });
}

void TimedWorker::loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (items_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // A copy: the wait reads the time again after waking, and work posted meanwhile may have
    // moved the queue's items.
    const Clock::time_point due = items_.top().due;
    if (due > Clock::now()) {
      changed_.wait_until(lock, due);
      continue;
    }
    // top() is const, hence the cast; moving work out leaves due and order intact, which pop() may
    // compare.
    std::function<void()> work = std::move(const_cast<Item&>(items_.top()).work);
    items_.pop();
    running_ = true;
    // Unlocked so that the work can itself call post().
    lock.unlock();
    work();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace dg
