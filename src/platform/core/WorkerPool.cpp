/*
 * Jobs wait in one deque guarded by a mutex, and a few threads take them from the front. The first
 * job starts the threads, which sleep on the condition variable until there is work or the pool is
 * stopping.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace dg {

namespace {

// Enough to keep the scene's pictures ahead of its first frame, few enough to leave cores to
// the renderer's own threads.
constexpr unsigned kMaxThreads = 4;

class Pool {
 public:
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void queue(std::function<void()> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
      if (threads_.empty()) start();
    }
    wake_.notify_one();
  }

 private:
  void start() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Leaves one core free: 8 cores give 7, cut to 4, while a single core gives 0, raised to 1.
    const unsigned count = std::clamp(cores - 1, 1u, kMaxThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  }

  void work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tests the deque rather than stopping_, so jobs still queued at shutdown are run before
        // the thread ends.
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs without the lock, so other workers can take jobs meanwhile and a job may queue
      // another.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace

void WorkerPool::queue(std::function<void()> job) {
  static Pool pool;
  pool.queue(std::move(job));
}

}  // namespace dg
