/*
 * Gathers work under a mutex and runs it in batches on the thread that calls runPending().
 */
#include "platform/core/MainThreadQueue.h"

#include <utility>

namespace dg {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
  hasWork_.store(true, std::memory_order_release);
}

void MainThreadQueue::runPending() {
  if (!hasWork_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    work.swap(posted_);
    hasWork_.store(false, std::memory_order_relaxed);
  }
  // Run after the lock is released, so work may itself call post() without deadlock.
  for (auto& w : work) w();
}

}  // namespace dg
