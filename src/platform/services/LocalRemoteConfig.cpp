/*
 * Keeps configuration values as text in three maps: defaults, fetched values waiting, and
 * activated ones, which getValue() prefers. fetch() runs the transfer on a thread and filters the
 * answer by the key rules; the result stays out of sight until activate() merges it and writes the
 * cache. The constructor reads that cache through the same filter, so old values must meet the
 * present rules. One mutex guards the maps and the fetch info, and it is released during the
 * transfer and while the done callback runs.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace dg {

namespace {

using Clock = std::chrono::system_clock;

// The rule's reading of one fetched value as text, or why it is not allowed.
std::optional<std::string> allowedText(const RemoteKeyRule& rule, const nlohmann::json& value,
                                       std::string& why) {
  using Kind = RemoteKeyRule::Kind;
  // The reason is written only on refusal, so it means something only when no text is returned.
  if (rule.kind == Kind::Bool) {
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    why = "wants true or false";
  } else if (rule.kind == Kind::Text) {
    if (value.is_string()) return value.get<std::string>();
    why = "wants a text";
  } else if (!value.is_number()) {
    why = "wants a number";
  } else {
    const double n = value.get<double>();
    // Both limits are allowed values. A number rule left at its default limits of 0 and 0
    // therefore accepts only 0.
    if (n >= rule.min && n <= rule.max) return ConfigValue::ofNumber(n).asString();
    why = "is out of range (" + ConfigValue::ofNumber(rule.min).asString() + " to " +
          ConfigValue::ofNumber(rule.max).asString() + ")";
  }
  return std::nullopt;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigSettings settings, HttpGet get)
    : settings_(std::move(settings)), get_(std::move(get)) {
  readCache();
}

LocalRemoteConfig::~LocalRemoteConfig() {
  // Waits for a fetch still running, whose done callback may thus be called during destruction.
  if (worker_.joinable()) worker_.join();
}

void LocalRemoteConfig::setDefaults(std::vector<std::pair<std::string, ConfigValue>> defaults) {
  std::lock_guard lock(mutex_);
  // The new set replaces the old one whole; for a key given twice the last value stays.
  defaults_.clear();
  for (auto& [key, value] : defaults) defaults_[key] = value.asString();
}

ConfigValue LocalRemoteConfig::getValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (auto it = activated_.find(key); it != activated_.end()) {
    return {it->second, ConfigValue::Source::Remote};
  }
  if (auto it = defaults_.find(key); it != defaults_.end()) {
    return {it->second, ConfigValue::Source::Default};
  }
  return {};
}

FetchInfo LocalRemoteConfig::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

bool LocalRemoteConfig::activate() {
  std::lock_guard lock(mutex_);
  if (fetched_.empty()) return false;
  // Merged, not replaced: with a=1 and b=2 active, a fetched b=3 leaves a=1 and b=3.
  for (auto& [key, value] : fetched_) activated_[key] = value;
  fetched_.clear();
  // Written while the lock is held, as it reads the activated values and the fetch time.
  writeCache();
  return true;
}

void LocalRemoteConfig::fetch(std::chrono::seconds cacheExpiry,
                              std::function<void(FetchTaskState)> done) {
  bool nothingToFetch = false;
  {
    std::lock_guard lock(mutex_);
    // A fetch time at the epoch stands for no fetch yet. With an expiry of 3600 s, values fetched
    // 600 s ago are recent enough and no transfer starts; the time read from the cache makes this
    // hold across restarts.
    const bool cachedRecently =
        info_.fetchTime != Clock::time_point() && Clock::now() - info_.fetchTime < cacheExpiry;
    nothingToFetch = settings_.address.empty() || cachedRecently;
    info_.lastFetchStatus = nothingToFetch ? FetchStatus::Success : FetchStatus::Pending;
    if (settings_.address.empty()) info_.fetchTime = Clock::now();
  }
  if (nothingToFetch) {
    // Called on the caller's thread and outside the lock, so the callback may call activate() or
    // getValue() without a deadlock.
    done(FetchTaskState::Completed);
    return;
  }
  // Assigning to a thread that is still joinable would end the process. If an earlier fetch is
  // still running, the caller waits here for it.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this, done = std::move(done)] { runFetch(done); });
}

void LocalRemoteConfig::runFetch(std::function<void(FetchTaskState)> done) {
  HttpResponse response;
  // The comparison is case-sensitive. A refused address leaves transferred false, so takeAnswer()
  // reports it like a failed transfer, with this text as the reason.
  if (!settings_.address.starts_with("https://")) {
    response.error = "only https addresses are fetched, not '" + settings_.address + "'";
  } else {
    response = get_(settings_.address, settings_.timeLimit, settings_.maxBytes);
  }
  done(takeAnswer(response));
}

FetchTaskState LocalRemoteConfig::takeAnswer(const HttpResponse& response) {
  std::vector<std::string> problems;
  Values values;
  const bool answered = response.transferred && response.status == 200;
  // Done before the lock is taken, so readers do not wait for the parsing.
  if (answered) values = validate(response.body, problems);
  std::lock_guard lock(mutex_);
  info_.problems = problems;
  // The task counts as completed although the status says Throttled; values fetched earlier and
  // the fetch time stay as they were.
  if (response.transferred && response.status == 429) {
    info_.lastFetchStatus = FetchStatus::Throttled;
    info_.throttledEndTime = Clock::now() + std::chrono::seconds(kThrottleSeconds);
    return FetchTaskState::Completed;
  }
  if (!answered) {
    info_.lastFetchStatus = FetchStatus::Failure;
    info_.failureReason = response.transferred
                              ? "the server answered HTTP " + std::to_string(response.status)
                              : response.error;
    return FetchTaskState::Faulted;
  }
  // Replaces an earlier answer that was not activated. An answer with status 200 but no allowed
  // values still counts as a success, and activate() then returns false.
  fetched_ = std::move(values);
  info_.lastFetchStatus = FetchStatus::Success;
  info_.fetchTime = Clock::now();
  return FetchTaskState::Completed;
}

LocalRemoteConfig::Values LocalRemoteConfig::validate(const std::string& json,
                                                      std::vector<std::string>& problems) const {
  Values values;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so is reported below.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) {
    problems.push_back("the answer is not a JSON object");
    return values;
  }
  for (const auto& [key, value] : document.items()) {
    const RemoteKeyRule* rule = nullptr;
    for (const RemoteKeyRule& r : settings_.rules) {
      if (r.key == key) rule = &r;
    }
    // Stands when no rule has the key; otherwise allowedText() overwrites it on refusal. A text
    // for a number key gives a line such as "speed" wants a number: got "fast".
    std::string why = "is not a key of the game";
    const std::optional<std::string> text = rule ? allowedText(*rule, value, why) : std::nullopt;
    if (text) {
      values[key] = *text;
    } else {
      problems.push_back("\"" + key + "\" " + why + ": got " + value.dump());
    }
  }
  return values;
}

void LocalRemoteConfig::readCache() {
  // No cache file is the normal case at a first start and is not reported as a problem.
  if (!settings_.cacheFile || !std::filesystem::exists(*settings_.cacheFile)) return;
  std::ifstream in(*settings_.cacheFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json cache = nlohmann::json::parse(text.str(), nullptr, false);
  const std::string name = settings_.cacheFile->string();
  if (!cache.is_object() || !cache.contains("values") || !cache["values"].is_object()) {
    cacheProblems_.push_back(name + ": not a cache of remote values; the defaults stay");
    return;
  }
  activated_ = validate(cache["values"].dump(), cacheProblems_);
  // The list was empty before validate(), so each entry is one of its lines and gets the file name
  // in front.
  for (size_t i = 0; i < cacheProblems_.size(); ++i) {
    cacheProblems_[i] = name + ": values." + cacheProblems_[i];
  }
  // Without a usable time the epoch stays, and the next fetch does not take the cached values for
  // recent.
  if (cache.contains("fetchTime") && cache["fetchTime"].is_number_integer()) {
    info_.fetchTime = Clock::time_point(std::chrono::seconds(cache["fetchTime"].get<int64_t>()));
  }
}

// A value kept as text back in its JSON type, so the cache reads like an answer of the server.
nlohmann::json LocalRemoteConfig::typedValue(const std::string& key,
                                             const std::string& text) const {
  const ConfigValue value(text, ConfigValue::Source::Remote);
  for (const RemoteKeyRule& r : settings_.rules) {
    if (r.key != key) continue;
    // Kept as a text, "true" would be refused by the Bool rule when the cache is next read.
    if (r.kind == RemoteKeyRule::Kind::Bool) return value.asBool();
    if (r.kind == RemoteKeyRule::Kind::Number) return value.asNumber();
  }
  return text;
}

// The caller must hold the mutex; activate() does.
void LocalRemoteConfig::writeCache() const {
  if (!settings_.cacheFile) return;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, text] : activated_) values[key] = typedValue(key, text);
  // Stored as a whole number of seconds, since readCache() accepts only an integer.
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(info_.fetchTime.time_since_epoch());
  const nlohmann::json cache = {{"fetchTime", seconds.count()}, {"values", values}};
  // Written beside and renamed over the old one, so a crash leaves one or the other whole.
  const std::filesystem::path temporary = settings_.cacheFile->string() + ".new";
  {
    // The block closes the stream, so buffered text is written out before the rename.
    std::ofstream out(temporary);
    out << cache.dump(2) << '\n';
    if (!out) return;
  }
  std::error_code ec;
  // The error code keeps a failed rename from throwing; the values stay active in memory for this
  // run.
  std::filesystem::rename(temporary, *settings_.cacheFile, ec);
}

}  // namespace dg
