#pragma once
// Work handed to the main thread by other threads (the outside services' workers): post()
// may be called from any thread; the engine runs what was posted at the start of its next
// frame, in the order posted. A frame with nothing posted costs one atomic read.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace dg {

class MainThreadQueue {
 public:
  void post(std::function<void()> work);
  // Runs everything posted so far (work posted meanwhile waits for the next call).
  void runPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  std::atomic<bool> hasWork_{false};
};

}  // namespace dg
