#pragma once
// Makes the button on its object play the shared click: a click raises the static
// ButtonCLickSound_Event, to which the scene's SoundManager listens.
//
// Listeners belong to their scene: one whose object is destroyed (its scene unloaded) is
// dropped from the event and never called, and the next scene's SoundManager subscribes
// afresh. Destroying one such button therefore leaves the other buttons' clicks sounding.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace dg {

class ButtonClickSound : public Behaviour {
 public:
  using ButtonSound_Delegate = Event<>;
  static inline ButtonSound_Delegate ButtonCLickSound_Event;

  void start() override;
  void playsound();
};

}  // namespace dg
