#pragma once
// Starts the analytics service and is the one entry point through which the game logs its
// analytics events. On creation it survives scene loads and asks the service to check its
// dependencies; when the answer arrives (on the main thread) and they are available,
// collection is switched on and the remote values start. Events logged before that are
// dropped, not queued. Should the service not start, the interface variant is still fixed
// (the stored one, else 1), so scene names resolve.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/AnalyticsService.h"

namespace dg {

class AnalyticsInitialization : public Behaviour {
 public:
  static inline Ref<AnalyticsInitialization> instance;
  static inline bool analyticsInitialized = false;

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  // Logs the event named `info` (no parameters) and echoes its name as an ordinary log line
  // ("Analytics event: " + name); does nothing until the service is ready.
  void LogEvent(const std::string& info);

  void awake() override;

 private:
  void dependenciesChecked(DependencyStatus status);
  void InitializeAnalytics();
};

}  // namespace dg
