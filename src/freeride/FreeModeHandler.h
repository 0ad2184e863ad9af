#pragma once
// The free-ride run controller. Holds only what the level run needs so far: the singleton,
// which it publishes when created while clearing the other run controllers'.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class FreeModeHandler : public Behaviour {
 public:
  static inline Ref<FreeModeHandler> Instance;

  void awake() override;
};

}  // namespace dg
