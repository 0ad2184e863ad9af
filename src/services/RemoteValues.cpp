/*
 * Connects the game to the remote configuration service and answers the ad gates from it. awake()
 * publishes the instance; iniliaze() then hands over the defaults, starts the fetch and settles
 * the interface variant. When the fetch ends, fetchComplete() runs on the main thread and
 * activates the new values. The static gates go through Instance and use fixed answers until
 * is_initialized is set.
 */
#include "services/RemoteValues.h"

#include "platform/core/Engine.h"
#include "platform/core/UtcTime.h"
#include "platform/services/PlatformServices.h"
#include "state/Constants.h"

namespace dg {

namespace {

using Clock = std::chrono::system_clock;

RemoteConfig& remoteConfig() {
  return Engine::current().services().remoteConfig();
}

std::string timeText(Clock::time_point t) {
  return utcText(t, "%Y-%m-%d %H:%M:%S UTC");
}

// The marker has its own key, apart from the variant's number; a missing marker reads as 0,
// meaning not fixed yet.
bool uiVariantFixed(const KeyValueStore& store) {
  return store.getInt(Constants::UIValueInitialized, 0) == 1;
}

constexpr int kFirstUiVariant = 1;

}  // namespace

void RemoteValues::awake() {
  Instance = this;
  // The clock's epoch, so the elapsed time in isDealayCompleteForAds() starts out as decades. The
  // field is static and would otherwise keep its value from an earlier instance.
  Time1ForAds = {};
  scenes().dontDestroyOnLoad(object());
}

void RemoteValues::iniliaze() {
  if (is_initialized) return;
  // Works on a copy, so the variant's default added below never ends up in the scene's own list.
  std::vector<std::pair<std::string, ConfigValue>> handed = defaults;
  if (uiVariantFixed(store())) {
    Constants::UINumber = store().getInt(Constants::UIRemoteKey, kFirstUiVariant);
  } else {
    Constants::UINumber = kFirstUiVariant;
    handed.emplace_back(std::string(Constants::UIRemoteKey),
                        ConfigValue::ofNumber(kFirstUiVariant));
  }
  // Must come before fetch(), which on a first run reads the variant straight after starting the
  // request and relies on this default.
  remoteConfig().setDefaults(std::move(handed));
  fetch();
  // Means that the defaults are in place and the fetch has been started, not that it has finished;
  // the gates may still read defaults after this.
  is_initialized = true;
}

void RemoteValues::fetch() {
  logRemote("Fetching data...");
  // The callback may outlive this object, so it carries a Ref that is tested on the main thread
  // before use. The queue is looked up here, so the worker thread only has to post to it.
  Ref<RemoteValues> self(this);
  MainThreadQueue& mainThread = engine().mainThread();
  remoteConfig().fetch(kCacheExpiry, [self, &mainThread](FetchTaskState state) {
    mainThread.post([self, state] {
      if (self) self->fetchComplete(state);
    });
  });
  if (uiVariantFixed(store())) return;
  // Takes the value in force now without waiting for the fetch. Once stored, later runs keep this
  // number whatever the service returns.
  Constants::UINumber =
      static_cast<int>(remoteConfig().getValue(Constants::UIRemoteKey).asNumber());
  store().setInt(Constants::UIRemoteKey, Constants::UINumber);
  // Written after the number, so a set marker implies that a number was stored.
  store().setInt(Constants::UIValueInitialized, 1);
}

// The task state is only logged; what happens to the values depends on lastFetchStatus, and
// Success is the one case that activates them.
void RemoteValues::fetchComplete(FetchTaskState state) {
  if (state == FetchTaskState::Canceled) logRemote("Fetch canceled.");
  if (state == FetchTaskState::Faulted) logRemote("Fetch encountered an error.");
  if (state == FetchTaskState::Completed) logRemote("Fetch completed successfully!");
  const FetchInfo info = remoteConfig().info();
  for (const std::string& problem : info.problems) {
    log().error("RemoteConfig::Value left out: " + problem);
  }
  switch (info.lastFetchStatus) {
    case FetchStatus::Pending:
      logRemote("Latest Fetch call still pending.");
      break;
    case FetchStatus::Throttled:
      logRemote("Fetch throttled until " + timeText(info.throttledEndTime));
      break;
    case FetchStatus::Failure:
      logRemote("Fetch failed for unknown reason");
      if (!info.failureReason.empty()) log().error("RemoteConfig::" + info.failureReason);
      break;
    case FetchStatus::Success:
      remoteConfig().activate();
      logRemote("Remote data loaded and ready (last fetch time " + timeText(info.fetchTime) + ").");
      break;
    case FetchStatus::NoFetchYet:
      break;
  }
}

ConfigValue RemoteValues::getRemoteValue(const std::string& key) {
  const ConfigValue value = remoteConfig().getValue(key);
  log().info("Getting Remote Value for Key: " + key + " Value:" + value.asString());
  return value;
}

bool RemoteValues::isFloorIDEnabled() {
  if (!Instance || !Instance->is_initialized) return true;
  return Instance->getRemoteValue("FloorID").asBool();
}

bool RemoteValues::isOpenAdEnabled() {
  if (!Instance || !Instance->is_initialized) return true;
  return Instance->getRemoteValue("OpenAd").asBool();
}

// A true answer has a side effect, so ask only when an ad would really follow. With a delay of 30,
// 30.0 elapsed seconds still fail, while 30.5 pass and restart the count, making an immediate
// second call return false.
bool RemoteValues::isDealayCompleteForAds() {
  if (!Instance || !Instance->is_initialized) return false;
  const double delay = Instance->getRemoteValue("AdDelay").asNumber();
  const double elapsed = std::chrono::duration<double>(Clock::now() - Time1ForAds).count();
  Instance->log().info("Value for Ad Delay is:" + std::to_string(delay));
  Instance->log().info("Value for SecondsPassed is: " + std::to_string(elapsed));
  if (elapsed <= delay) return false;
  setTime1ForAds();
  return true;
}

void RemoteValues::setTime1ForAds() {
  Time1ForAds = Clock::now();
}

// Writes nothing to the store, so a later run that does start the remote values can still fix the
// variant.
void RemoteValues::fixUiVariantWithoutRemoteValues(KeyValueStore& store) {
  Constants::UINumber = uiVariantFixed(store)
                            ? store.getInt(Constants::UIRemoteKey, kFirstUiVariant)
                            : kFirstUiVariant;
}

void RemoteValues::logRemote(const std::string& message) {
  log().info("RemoteConfig::" + message);
}

}  // namespace dg
