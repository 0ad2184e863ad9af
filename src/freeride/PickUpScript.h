#pragma once
// A free-ride pickup (a coin, or the set's diamond): when the player's bike touches its
// trigger, it hides, chimes the navigator's coin sound and reports its pickup index to the
// free-ride controller. It hides before reporting, so a set laid out again by that report
// shows this pickup in its new place.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;
class FreemodeManager;

class PickUpScript : public Behaviour {
 public:
  int ID = 0;
  Ref<AudioSource> SoundEfect;
  Ref<FreemodeManager> FreemodeManager_Script;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace dg
