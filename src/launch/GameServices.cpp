/*
 * Swaps configured services into a started engine. installGameServices loads the services data and
 * passes it with the launch options to install, which builds the services one by one and hands
 * their ownership to the engine's PlatformServices. The helpers settle what depends on the run:
 * the remote address and cache file, the ad seed and card behaviour, and the kind of notification
 * poster. analyticsLogFile takes the environment values as arguments, so its choice rests on its
 * input alone. A DataError is logged and swallowed here, so the game still starts.
 */
#include "launch/GameServices.h"

#include <cstdlib>

#include "content/ads/AdCreatives.h"
#include "content/data/BikeCatalog.h"
#include "content/data/DataDirectory.h"
#include "content/data/DataError.h"
#include "content/data/ServicesData.h"
#include "launch/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/services/DesktopNotificationPoster.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LoggedNotificationPoster.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/ScheduledNotifications.h"
#include "platform/services/TimedRewards.h"
#include "platform/services/UiAdCards.h"
#include "platform/store/ProfileStore.h"

namespace dg {

namespace {

// Keeps unset apart from empty: a variable set to nothing comes back as an empty string, not as
// nullopt, and the callers treat the two differently.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::unique_ptr<LocalRemoteConfig> remoteValues(const ServicesData& data,
                                                const LaunchOptions& options) {
  RemoteConfigSettings settings;
  // Only an unset variable falls back to the data's address; one that is set but empty replaces it
  // with an empty address.
  settings.address = environment(kRemoteAddressVariable).value_or(data.remoteAddress);
  settings.rules = data.remoteRules;
  const ProfileDirectory folder =
      resolveProfileDirectory(options.profileDir, ProfileEnvironment::fromProcess());
  // Without a profile folder the cache path keeps its default, as there is nowhere to put the
  // file.
  if (!folder.path.empty()) {
    settings.cacheFile = std::filesystem::path(folder.path) / kRemoteValuesCacheName;
  }
  return std::make_unique<LocalRemoteConfig>(std::move(settings));
}

std::unique_ptr<LocalAdNetwork> adNetwork(Engine& engine, const ServicesData& data,
                                          const LaunchOptions& options) {
  AdNetworkSettings settings = data.adNetwork;
  // The run's seed replaces the one in the data, so --seed reaches the ad network too.
  settings.seed = options.seed;
  auto network = std::make_unique<LocalAdNetwork>(
      settings, std::make_unique<UiAdCards>(engine, options.unattended), engine.mainThread(),
      engine.log());
  const BikeCatalog bikes = BikeCatalog::load(DataDirectory::get(), "bikes/bikes.json");
  network->setCreatives(AdCreatives::ofBikes(bikes));
  return network;
}

std::unique_ptr<NotificationPoster> notificationPoster(Engine& engine, bool headless) {
  if (headless) return std::make_unique<LoggedNotificationPoster>(engine.log());
  return std::make_unique<DesktopNotificationPoster>("Dunegrit Motocross Racing",
                                                     engine.mainThread(), engine.log());
}

void install(Engine& engine, const LaunchOptions& options, const ServicesData& data) {
  PlatformServices& services = engine.services();
  services.setAnalytics(std::make_unique<JsonLinesAnalytics>(
      engine.mainThread(),
      analyticsLogFile(options.analyticsLog, environment("XDG_STATE_HOME"), environment("HOME"))));
  services.setRemoteConfig(remoteValues(data, options));
  services.setAds(adNetwork(engine, data, options));
  // Looks the store up at each call instead of holding on to one. It captures the engine by
  // reference, so it must not be called after the engine is gone.
  auto store = [&engine]() -> KeyValueStore& { return engine.store(); };
  services.setNotifications(std::make_unique<ScheduledNotifications>(
      store, engine.log(), notificationPoster(engine, options.headless)));
  services.dailyRewards().setRewards(data.dailyRewards);
  services.timedRewards().setRewards(data.timedRewards, std::chrono::hours(data.timedRewardHours));
}

}  // namespace

std::optional<std::filesystem::path> analyticsLogFile(
    const std::optional<std::string>& explicitFile, const std::optional<std::string>& xdgStateHome,
    const std::optional<std::string>& home) {
  // An explicit file wins outright and is used as given, relative or not.
  if (explicitFile) return std::filesystem::path(*explicitFile);
  // The base directory rules count only absolute paths.
  if (xdgStateHome && !xdgStateHome->empty() && xdgStateHome->front() == '/') {
    return std::filesystem::path(*xdgStateHome) / "dunegrit" / kAnalyticsFileName;
  }
  if (home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "state" / "dunegrit" / kAnalyticsFileName;
  }
  return std::nullopt;
}

void installGameServices(Engine& engine, const LaunchOptions& options) {
  try {
    // The data is loaded before install is entered, so a DataError from the load leaves the
    // engine's services as they were.
    install(engine, options, ServicesData::load());
  } catch (const DataError& e) {
    engine.log().error(std::string(e.what()) + " (the services stay offline)");
  }
}

}  // namespace dg
