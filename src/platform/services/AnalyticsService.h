#pragma once
// The analytics service the game logs its events through. The game checks the service's
// dependencies once, switches collection on, then logs bare event names. Every implementation
// keeps what it records on this machine.
//
// Contract:
//  - checkDependencies() answers once, on the main thread (at a later frame, never inside the
//    call);
//  - logEvent() is called from the frame loop and must never block it: it only hands the event
//    over; events logged while collection is off are dropped;
//  - setUiVariant() sets the interface variant recorded with every later event.

#include <functional>
#include <string_view>

namespace dg {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,  // the service is switched off on this machine
  UnavailableOther,     // it cannot record (its log file cannot be written)
};
std::string_view dependencyStatusText(DependencyStatus status);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void setCollectionEnabled(bool on) = 0;
  virtual void setUiVariant(int variant) = 0;
  virtual void logEvent(std::string_view name) = 0;
};

}  // namespace dg
