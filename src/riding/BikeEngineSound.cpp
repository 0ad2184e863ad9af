/*
 * Maps engine speed to one pitch, then moves each loop's volume part of the way to its target on
 * every call, so a change of state is heard as a fade over several steps.
 */
#include "riding/BikeEngineSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/MathUtil.h"
#include "riding/BikeControl.h"

namespace dg {

namespace {
void fade(AudioSource& source, float target, float factor) {
  source.volume = math::lerp(source.volume, target, factor);
}
}  // namespace

void BikeEngineSound::update(BikeControl& bike) {
  const BikeControl::BikeSetting& s = bike.bikeSetting;
  BikeControl::BikeSounds& sounds = bike.bikeSounds;
  // Engine speed at idle gives 1.2; the floor of 1.0 is reached only a fifth of the idle-to-shift
  // span below idle.
  bike.Pitch =
      math::clamp((bike.motorRPM - s.idleRPM) / (s.shiftUpRPM - s.idleRPM) + 1.2f, 1.0f, 10.0f);
  bike.shiftTime = math::moveTowards(bike.shiftTime, 0.0f, 0.1f);
  if (bike.Pitch == 1.0f || bike.currentGear == 0) {
    fade(*sounds.IdleEngine, 1.0f, 0.1f);
    fade(*sounds.LowEngine, 0.5f, 0.1f);
    fade(*sounds.HighEngine, 0.0f, 0.1f);
    return;
  }
  fade(*sounds.IdleEngine, 1.8f - bike.Pitch, 0.1f);
  const bool falling =
      (bike.Pitch <= bike.PitchDelay && bike.accel <= 0.0f) || bike.shiftTime != 0.0f;
  fade(*sounds.LowEngine, falling ? 1.0f : 0.0f, 0.2f);
  fade(*sounds.HighEngine, falling ? 0.0f : 1.0f, 0.2f);
  sounds.HighEngine->pitch = bike.Pitch;
  sounds.LowEngine->pitch = bike.Pitch;
  // The early return above skips this, so it keeps the pitch of the last call that got this far.
  bike.PitchDelay = bike.Pitch;
}

}  // namespace dg
