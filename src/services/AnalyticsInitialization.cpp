#include "services/AnalyticsInitialization.h"

#include "platform/core/Log.h"

namespace dg {

void AnalyticsInitialization::awake() {
  instance = this;
}

void AnalyticsInitialization::LogEvent(const std::string& info) {
  log().info("analytics: " + info);
}

}  // namespace dg
