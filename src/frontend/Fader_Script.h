#pragma once
// Pulses a full-screen black picture while enabled: fade in to opaque over 0.5 s, hold for
// the rest of a second, fade out over 1.4 s, hold for the rest of 1.8 s, and again (2.8 s a
// cycle, in game time). Disabling it stops the loop where it is.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Image;

class Fader_Script : public Behaviour {
 public:
  Ref<Image> _BlackImage;

  void fadein();
  void fadeout();

  void onEnable() override;
  void onDisable() override;

 private:
  Routine Pulse();

  RoutineHandle pulse_;
};

}  // namespace dg
