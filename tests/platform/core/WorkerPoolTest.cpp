#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace dg {

// Far more jobs than workers: each still gives its own answer, and a job that throws hands
// the error to whoever waits for it, leaving the workers to the jobs after it.
TEST(WorkerPoolTest, EveryJobGivesItsOwnResultOrError) {
  std::vector<std::future<int>> results;
  for (int i = 0; i < 200; ++i) {
    results.push_back(WorkerPool::run([i] {
      if (i == 17) throw std::runtime_error("job 17");
      return i * i;
    }));
  }
  for (int i = 0; i < 200; ++i) {
    if (i == 17) {
      EXPECT_THROW(results[static_cast<size_t>(i)].get(), std::runtime_error);
    } else {
      EXPECT_EQ(results[static_cast<size_t>(i)].get(), i * i);
    }
  }
}

}  // namespace dg
