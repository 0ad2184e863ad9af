/*
 * Runs one endless coroutine per enabling that alternates two alpha cross-fades; the handle in
 * pulse_ lets disabling stop it.
 */
#include "frontend/Fader_Script.h"

#include "platform/ui/Image.h"

namespace dg {

namespace {
constexpr float kFadeInSeconds = 0.5f;
// Both waits count from the start of their fade, not its end: 1.0 s less 0.5 s of fading leaves
// 0.5 s opaque.
constexpr float kAfterFadeIn = 1.0f;
constexpr float kFadeOutSeconds = 1.4f;
constexpr float kAfterFadeOut = 1.8f;
}  // namespace

void Fader_Script::onEnable() {
  pulse_ = startRoutine(Pulse());
}

void Fader_Script::onDisable() {
  stopRoutine(pulse_);
}

void Fader_Script::fadein() {
  if (_BlackImage) _BlackImage->crossFadeAlpha(1.0f, kFadeInSeconds, false);
}

void Fader_Script::fadeout() {
  if (_BlackImage) _BlackImage->crossFadeAlpha(0.0f, kFadeOutSeconds, false);
}

Routine Fader_Script::Pulse() {
  for (;;) {
    fadein();
    co_await waitSeconds(kAfterFadeIn);
    fadeout();
    co_await waitSeconds(kAfterFadeOut);
  }
}

}  // namespace dg
