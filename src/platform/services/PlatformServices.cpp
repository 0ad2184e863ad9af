/*
 * Creates the local form of six services for an engine, lets four of them be replaced, and passes
 * the frame call on to the notifications. Services that need the profile store get a function
 * instead of a reference, so the engine can be asked afresh at each use.
 */
#include "platform/services/PlatformServices.h"

#include "platform/core/Engine.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LoggedNotificationPoster.h"
#include "platform/services/ScheduledNotifications.h"
#include "platform/services/TimedRewards.h"
#include "platform/services/UiAdCards.h"

namespace dg {

PlatformServices::PlatformServices(Engine& engine) {
  auto store = [&engine]() -> KeyValueStore& { return engine.store(); };
  analytics_ = std::make_unique<JsonLinesAnalytics>(engine.mainThread(), std::nullopt);
  remoteConfig_ = std::make_unique<LocalRemoteConfig>(RemoteConfigSettings{});
  notifications_ = std::make_unique<ScheduledNotifications>(
      store, engine.log(), std::make_unique<LoggedNotificationPoster>(engine.log()));
  dailyRewards_ = std::make_unique<DailyRewards>(store, engine.log());
  timedRewards_ = std::make_unique<TimedRewards>(store);
  ads_ = std::make_unique<LocalAdNetwork>(AdNetworkSettings{}, std::make_unique<UiAdCards>(engine),
                                          engine.mainThread(), engine.log());
}

PlatformServices::~PlatformServices() {
  // Declared last, ads_ would be destroyed first anyway; the explicit reset keeps that order
  // should the members be rearranged.
  ads_.reset();
}

// The old service is destroyed on assignment, so a reference taken earlier from analytics() must
// not be used afterwards; the other setters work alike.
void PlatformServices::setAnalytics(std::unique_ptr<AnalyticsService> service) {
  analytics_ = std::move(service);
}

void PlatformServices::setRemoteConfig(std::unique_ptr<RemoteConfig> service) {
  remoteConfig_ = std::move(service);
}

void PlatformServices::setAds(std::unique_ptr<AdNetwork> service) {
  ads_ = std::move(service);
}

void PlatformServices::setNotifications(std::unique_ptr<Notifications> service) {
  notifications_ = std::move(service);
}

void PlatformServices::frame() {
  notifications_->showDue();
}

}  // namespace dg
