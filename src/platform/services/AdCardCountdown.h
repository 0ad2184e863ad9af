#pragma once
// The countdown of an ad card, in real time (the card pauses game time): it keeps the
// countdown label and the close button up to date, and reports the close once, when the
// button is pressed or the card goes with its scene.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/AdNetwork.h"

namespace dg {

class Button;
class Text;

class AdCardCountdown : public Behaviour {
 public:
  AdFormat format = AdFormat::Interstitial;
  float remaining = 0.0f;
  Ref<Text> countdownLabel;
  Ref<Text> closeLabel;
  Ref<Button> closeButton;
  std::function<void(bool countdownDone)> closed;
  // Presses the close button itself once the countdown has run out (nobody at the window).
  bool pressCloseWhenReady = false;
  // The time scale before the card paused the game.
  float timeScaleBefore = 1.0f;

  void update() override;
  void onDestroy() override;
  void close();

 private:
  void refresh();
  void report();

  bool reported_ = false;
};

}  // namespace dg
