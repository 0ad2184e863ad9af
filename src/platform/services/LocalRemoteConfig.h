#pragma once
// The remote configuration service of the desktop build. Offline first: with no address the
// fetch succeeds at once with nothing new. With an HTTPS address (a setting or an environment
// variable, chosen by the launcher) the fetch runs on a worker thread with a time limit and a
// size cap; the answer must be a JSON object whose values the key table allows (a key the
// table does not know, a value of the wrong type or out of range is left out and reported
// with its key). Activated values are kept in a cache file in the profile folder, so the next
// start reads them before any fetch; a fetch within the cache expiry of the cached one is not
// repeated.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/HttpsGet.h"
#include "platform/services/RemoteConfig.h"

namespace dg {

// What one key may hold.
struct RemoteKeyRule {
  enum class Kind { Bool, Number, Text };
  std::string key;
  Kind kind = Kind::Number;
  double min = 0.0, max = 0.0;  // numbers only
};

struct RemoteConfigSettings {
  std::string address;  // empty: offline
  std::optional<std::filesystem::path> cacheFile;
  std::vector<RemoteKeyRule> rules;
  std::chrono::milliseconds timeLimit{5000};
  size_t maxBytes = 64 * 1024;
};

class LocalRemoteConfig : public RemoteConfig {
 public:
  using HttpGet =
      std::function<HttpResponse(const std::string&, std::chrono::milliseconds, size_t)>;
  // Seconds a server that answers "too many requests" is left alone.
  static constexpr int kThrottleSeconds = 60;

  explicit LocalRemoteConfig(RemoteConfigSettings settings, HttpGet get = httpsGet);
  ~LocalRemoteConfig() override;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  void setDefaults(std::vector<std::pair<std::string, ConfigValue>> defaults) override;
  void fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchTaskState)> done) override;
  ConfigValue getValue(std::string_view key) const override;
  bool activate() override;
  FetchInfo info() const override;

  // What was wrong with the cache file read at construction (empty when nothing was).
  const std::vector<std::string>& cacheProblems() const { return cacheProblems_; }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  void runFetch(std::function<void(FetchTaskState)> done);
  FetchTaskState takeAnswer(const HttpResponse& response);
  // The values of a JSON object the rules allow; problems get one line per value left out.
  Values validate(const std::string& json, std::vector<std::string>& problems) const;
  void readCache();
  void writeCache() const;
  nlohmann::json typedValue(const std::string& key, const std::string& text) const;

  const RemoteConfigSettings settings_;
  const HttpGet get_;
  std::vector<std::string> cacheProblems_;

  mutable std::mutex mutex_;
  Values defaults_;
  Values activated_;
  Values fetched_;
  FetchInfo info_;
  std::thread worker_;
};

}  // namespace dg
