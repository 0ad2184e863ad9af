#pragma once
// The analytics service of the desktop build: every event becomes one JSON line in a file
// ({"time":"2026-05-01T12:00:00.123Z","event":"...","ui":1}), written by a thread of its own
// so that logging never waits for the disk. logEvent() only stamps the time and appends the
// event to a buffer under a lock that the writer holds just long enough to swap buffers.
// The writer wakes every kWriteInterval, or sooner once kWakeAt events wait, and writes them
// in one go. When the file grows past its size cap it is renamed to FILE.1 (replacing the
// previous one) and a new file is started, so the log never fills the disk. Nothing leaves
// the machine.
//
// Without a file (the engine's default, and unit tests) the service is available and drops
// what it is given.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace dg {

class MainThreadQueue;

class JsonLinesAnalytics : public AnalyticsService {
 public:
  static constexpr uintmax_t kDefaultSizeCap = 4u << 20;
  static constexpr auto kWriteInterval = std::chrono::milliseconds(100);
  static constexpr size_t kWakeAt = 4096;
  // Events waiting beyond this are counted and dropped rather than growing memory without end
  // (a stalled disk); the count is written as an "analytics_events_dropped" line.
  static constexpr size_t kMaxWaiting = 1u << 20;

  JsonLinesAnalytics(MainThreadQueue& mainThread, std::optional<std::filesystem::path> file,
                     uintmax_t sizeCap = kDefaultSizeCap);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void setCollectionEnabled(bool on) override;
  void setUiVariant(int variant) override;
  void logEvent(std::string_view name) override;

  // Waits until every event logged so far is in the file (tests, and the end of a run).
  void flush();
  const std::optional<std::filesystem::path>& file() const { return file_; }
  // Why the file cannot be written, after a failed dependency check.
  const std::string& lastError() const { return lastError_; }

 private:
  struct Pending {
    std::chrono::system_clock::time_point time;
    std::string name;
    int ui = 0;
  };

  bool openFile();
  void writerLoop();
  void writeBatch(const std::vector<Pending>& batch, size_t dropped);
  void rotateIfFull();

  MainThreadQueue& mainThread_;
  const std::optional<std::filesystem::path> file_;
  const uintmax_t sizeCap_;
  std::string lastError_;
  bool collecting_ = false;
  int ui_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<Pending> waiting_;
  size_t dropped_ = 0;
  uint64_t logged_ = 0;   // events handed over so far
  uint64_t flushed_ = 0;  // of which the writer has written
  bool flushRequested_ = false;
  bool stopping_ = false;
  std::FILE* out_ = nullptr;
  std::thread writer_;
};

}  // namespace dg
