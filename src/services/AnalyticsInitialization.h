#pragma once
// The analytics entry point. Holds only what the level run needs so far: the instance and
// LogEvent, which writes the event name to the engine log.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AnalyticsInitialization : public Behaviour {
 public:
  static inline Ref<AnalyticsInitialization> instance;

  void LogEvent(const std::string& info);

  void awake() override;
};

}  // namespace dg
