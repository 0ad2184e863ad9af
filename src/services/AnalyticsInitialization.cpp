/*
 * Moves from a dependency check to a ready flag: awake starts the check, and its answer leads
 * either to InitializeAnalytics, which sets the flag, or to the fallback for the interface
 * variant. LogEvent tests the flag on each call.
 */
#include "services/AnalyticsInitialization.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/PlatformServices.h"
#include "services/RemoteValues.h"
#include "state/Constants.h"

namespace dg {

void AnalyticsInitialization::awake() {
  scenes().dontDestroyOnLoad(object());
  instance = this;
  // The flag is static and outlives an instance, so a new one has to reset it.
  analyticsInitialized = false;
  Ref<AnalyticsInitialization> self(this);
  engine().services().analytics().checkDependencies([self](DependencyStatus status) {
    if (self) self->dependenciesChecked(status);
  });
}

void AnalyticsInitialization::dependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  if (status == DependencyStatus::Available) {
    InitializeAnalytics();
    return;
  }
  log().error("Could not resolve all analytics dependencies: " +
              std::string(dependencyStatusText(status)));
  RemoteValues::fixUiVariantWithoutRemoteValues(store());
}

void AnalyticsInitialization::InitializeAnalytics() {
  engine().services().analytics().setCollectionEnabled(true);
  analyticsInitialized = true;
  if (RemoteValues::Instance) RemoteValues::Instance->iniliaze();
}

void AnalyticsInitialization::LogEvent(const std::string& info) {
  if (!analyticsInitialized) return;
  AnalyticsService& analytics = engine().services().analytics();
  // Set ahead of each event, so that the event is logged under the current UINumber.
  analytics.setUiVariant(Constants::UINumber);
  analytics.logEvent(info);
  // An ordinary line: the event is news for whoever reads the log, not a fault.
  log().info("Analytics event: " + info);
}

}  // namespace dg
