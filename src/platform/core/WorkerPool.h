#pragma once
// A small fixed set of worker threads shared by the whole game, for short jobs that need
// nothing shared (pictures drawn aside while a scene is built). A thread a job would start
// a couple of hundred threads for a scene full of small pictures; these few take the jobs in
// the order given. The threads start on the first job and are joined at exit, after the
// jobs queued by then are done.

#include <functional>
#include <future>
#include <utility>

namespace dg {

class WorkerPool {
 public:
  // Queues the job; the future gives what it returns (or throws what it threw).
  template <class Job>
  static auto run(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    std::future<decltype(job())> result = task->get_future();
    queue([task] { (*task)(); });
    return result;
  }

 private:
  static void queue(std::function<void()> job);
};

}  // namespace dg
