#pragma once
// The outside services the game talks to besides the engine itself, held by the engine. Each
// starts as its local implementation in an offline form that writes no files of its own (what
// unit tests get): the launcher installs the configured ones for the game, and tests swap in
// scripted ones with the setters before the game's services start.

#include <memory>

namespace dg {

class AdNetwork;
class AnalyticsService;
class DailyRewards;
class Engine;
class Notifications;
class RemoteConfig;
class TimedRewards;

class PlatformServices {
 public:
  explicit PlatformServices(Engine& engine);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  AnalyticsService& analytics() { return *analytics_; }
  RemoteConfig& remoteConfig() { return *remoteConfig_; }
  AdNetwork& ads() { return *ads_; }
  Notifications& notifications() { return *notifications_; }
  DailyRewards& dailyRewards() { return *dailyRewards_; }
  TimedRewards& timedRewards() { return *timedRewards_; }

  void setAnalytics(std::unique_ptr<AnalyticsService> service);
  void setRemoteConfig(std::unique_ptr<RemoteConfig> service);
  void setAds(std::unique_ptr<AdNetwork> service);
  void setNotifications(std::unique_ptr<Notifications> service);

  // Upkeep at the start of every frame: notifications that have come due are shown.
  void frame();

 private:
  // Ads go before the rest: their cards and events may still reach the others.
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<Notifications> notifications_;
  std::unique_ptr<DailyRewards> dailyRewards_;
  std::unique_ptr<TimedRewards> timedRewards_;
  std::unique_ptr<AdNetwork> ads_;
};

}  // namespace dg
