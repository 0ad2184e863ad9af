#pragma once
// The remote configuration service: values under text keys with defaults set by the game, an
// optional fetch of new values, and activation, after which reads see the fetched values.
//
// Contract:
//  - getValue() gives the activated value of a key, else its default, else an empty static
//    value; it, activate() and info() may be called from any thread;
//  - fetch() calls `done` once, on a worker thread (or at once, in the calling thread, when
//    nothing has to be fetched); values fetched are held until activate();
//  - fetched values that the key table does not allow are left out and reported in
//    FetchInfo::problems, each naming its key, so the previous or default value stays.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dg {

// A value as text, read as text, number or truth value.
class ConfigValue {
 public:
  enum class Source { Static, Default, Remote };

  ConfigValue() = default;
  ConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}
  static ConfigValue ofBool(bool on) { return {on ? "true" : "false", Source::Default}; }
  static ConfigValue ofNumber(double number);

  const std::string& asString() const { return text_; }
  // 0 when the text is not a number.
  double asNumber() const;
  // "true" or "1" (any case of "true") is true.
  bool asBool() const;
  Source source() const { return source_; }

 private:
  std::string text_;
  Source source_ = Source::Static;
};

enum class FetchTaskState { Completed, Faulted, Canceled };
enum class FetchStatus { NoFetchYet, Success, Failure, Pending, Throttled };

struct FetchInfo {
  using Clock = std::chrono::system_clock;
  FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
  std::string failureReason;  // with Failure
  Clock::time_point throttledEndTime;
  Clock::time_point fetchTime;        // of the last successful fetch
  std::vector<std::string> problems;  // fetched values left out, each naming its key
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void setDefaults(std::vector<std::pair<std::string, ConfigValue>> defaults) = 0;
  virtual void fetch(std::chrono::seconds cacheExpiry,
                     std::function<void(FetchTaskState)> done) = 0;
  virtual ConfigValue getValue(std::string_view key) const = 0;
  // Makes the fetched values current; false when there was nothing new.
  virtual bool activate() = 0;
  virtual FetchInfo info() const = 0;
};

}  // namespace dg
