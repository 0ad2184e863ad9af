#pragma once
// The remote values: the defaults handed to the remote configuration service, one fetch per
// run, the interface variant Constants::UINumber fixed once on the first run and stored, and
// the ad gates the ad manager reads. Survives scene loads.
//
// The fetch completes on a worker thread; its outcome is logged and the fetched values are
// activated on the main thread at the next frame (the log is not for other threads), so later
// reads see them.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/RemoteConfig.h"

namespace dg {

class KeyValueStore;

class RemoteValues : public Behaviour {
 public:
  static inline Ref<RemoteValues> Instance;
  // The last allowed app-open ad; long ago at start, so the first check passes.
  static inline std::chrono::system_clock::time_point Time1ForAds{};

  // Cached values of a fetch expire after this.
  static constexpr std::chrono::seconds kCacheExpiry{60};

  bool is_initialized = false;
  // "FloorID", "OpenAd" and "AdDelay" with their defaults (scene data); "UINumber" is added
  // on the first run.
  std::vector<std::pair<std::string, ConfigValue>> defaults;

  void awake() override;
  // Once; later calls do nothing.
  void iniliaze();
  // The current value of a key, logged.
  ConfigValue getRemoteValue(const std::string& key);

  // The ad gates: without initialised remote values the floor IDs and app-open ads are on
  // and the app-open delay is never complete.
  static bool isFloorIDEnabled();
  static bool isOpenAdEnabled();
  // More than "AdDelay" seconds since the last allowed app-open ad; a passing check restarts
  // the delay.
  static bool isDealayCompleteForAds();
  static void setTime1ForAds();

  // The interface variant when the remote values never start: the stored one, else 1.
  static void fixUiVariantWithoutRemoteValues(KeyValueStore& store);

 private:
  void fetch();
  void fetchComplete(FetchTaskState state);
  void logRemote(const std::string& message);
};

}  // namespace dg
