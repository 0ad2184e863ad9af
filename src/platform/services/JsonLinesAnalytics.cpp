/*
 * Turns logged events into lines of JSON that a background thread appends to a file.
 * checkDependencies() has to come first: it opens the file and starts the writer, and until then
 * logEvent() keeps nothing. Callers and the writer share the waiting buffer and its counters under
 * one mutex, which is released while a batch is formatted and written. Destruction raises a stop
 * flag and joins the writer, which empties the buffer before it ends.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <utility>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/UtcTime.h"

namespace dg {

namespace {

// 2026-05-01T12:00:00.123Z
std::string eventTime(std::chrono::system_clock::time_point t) {
  // The remainder is the part below a second: 5007 ms leaves 7, which the zero padding prints as
  // ".007Z".
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
  return utcText(t, "%Y-%m-%dT%H:%M:%S") + fraction;
}

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(MainThreadQueue& mainThread,
                                       std::optional<std::filesystem::path> file, uintmax_t sizeCap)
    : mainThread_(mainThread), file_(std::move(file)), sizeCap_(sizeCap) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  {
    // Set under the mutex, so the writer cannot miss the flag between testing it and falling
    // asleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Joined before the file is closed, as the last batch still goes through out_.
  if (writer_.joinable()) writer_.join();
  if (out_) std::fclose(out_);
}

void JsonLinesAnalytics::checkDependencies(std::function<void(DependencyStatus)> done) {
  const bool usable = !file_ || openFile();
  if (usable && file_ && !writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  const DependencyStatus status =
      usable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  mainThread_.post([done = std::move(done), status] { done(status); });
}

bool JsonLinesAnalytics::openFile() {
  std::error_code ec;
  // An error here is ignored because a folder that cannot be used shows up in the fopen below.
  std::filesystem::create_directories(file_->parent_path(), ec);
  out_ = std::fopen(file_->c_str(), "a");
  if (!out_) {
    lastError_ = "cannot write the analytics log " + file_->string();
    return false;
  }
  return true;
}

void JsonLinesAnalytics::setCollectionEnabled(bool on) {
  collecting_ = on;
}

void JsonLinesAnalytics::setUiVariant(int variant) {
  ui_ = variant;
}

void JsonLinesAnalytics::logEvent(std::string_view name) {
  if (!collecting_ || !writer_.joinable()) return;
  Pending event{std::chrono::system_clock::now(), std::string(name), ui_};
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    // Dropped events count too, so the target of a flush() is reached even when the buffer was
    // full.
    ++logged_;
    if (waiting_.size() >= kMaxWaiting) {
      ++dropped_;
      return;
    }
    waiting_.push_back(std::move(event));
    // Equality wakes the writer once, as the buffer reaches the mark, and not again for each event
    // after it.
    wake = waiting_.size() == kWakeAt;
  }
  if (wake) wake_.notify_one();
}

void JsonLinesAnalytics::flush() {
  std::unique_lock lock(mutex_);
  if (!writer_.joinable()) return;
  // Events logged after this point do not lengthen the wait: with 10 logged so far, it ends once
  // flushed_ reaches 10.
  const uint64_t target = logged_;
  flushRequested_ = true;
  wake_.notify_one();
  written_.wait(lock, [&] { return flushed_ >= target; });
}

void JsonLinesAnalytics::writerLoop() {
  std::vector<Pending> batch;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait_for(lock, kWriteInterval,
                   [&] { return stopping_ || flushRequested_ || waiting_.size() >= kWakeAt; });
    // The writer takes the full buffer and leaves its own cleared one, whose capacity is reused.
    batch.swap(waiting_);
    flushRequested_ = false;
    const size_t dropped = std::exchange(dropped_, 0);
    // Read under the same lock as the swap, so it covers exactly the events taken or dropped up to
    // now.
    const uint64_t handled = logged_;
    const bool stop = stopping_;
    lock.unlock();
    writeBatch(batch, dropped);
    batch.clear();
    lock.lock();
    flushed_ = handled;
    written_.notify_all();
    // An event that arrived during the write leaves the buffer filled and gets another round
    // before the thread ends.
    if (stop && waiting_.empty()) return;
  }
}

void JsonLinesAnalytics::writeBatch(const std::vector<Pending>& batch, size_t dropped) {
  if (!out_ || (batch.empty() && dropped == 0)) return;
  std::string text;
  text.reserve(batch.size() * 96);
  for (const Pending& e : batch) {
    text += "{\"time\":\"" + eventTime(e.time) + "\",\"event\":";
    appendJsonString(text, e.name);
    text += ",\"ui\":" + std::to_string(e.ui) + "}\n";
  }
  if (dropped > 0) {
    text += "{\"time\":\"" + eventTime(std::chrono::system_clock::now()) +
            "\",\"event\":\"analytics_events_dropped\",\"count\":" + std::to_string(dropped) +
            "}\n";
  }
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
  rotateIfFull();
}

void JsonLinesAnalytics::rotateIfFull() {
  // Checked after a whole batch, so the file may pass the cap by part of a batch, but no line is
  // split between two files. If the rename fails, the reopened file is the old one and simply goes
  // on growing until a later attempt.
  if (std::ftell(out_) < static_cast<long>(sizeCap_)) return;
  std::fclose(out_);
  std::error_code ec;
  std::filesystem::rename(*file_, file_->string() + ".1", ec);
  // Should the new file fail to open, later events are dropped rather than written nowhere.
  out_ = std::fopen(file_->c_str(), "a");
}

}  // namespace dg
