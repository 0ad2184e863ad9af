#pragma once
// Sets its static flag on its first frame; nothing in the game depends on it.

#include "platform/core/Behaviour.h"

namespace dg {

class PluginsInitialization : public Behaviour {
 public:
  static inline bool isPluginInitialized = false;
  void start() override;
};

}  // namespace dg
