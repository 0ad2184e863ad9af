#pragma once
// The touch-input bike's sound: the engine starts, settles into its idle note after a second
// and fades into a high note as it revs (engine pitch 1 + r and volume 1 - r, high note pitch
// and volume r, with r = |EngineRPM / MaxEngineRPM|); a gear change clicks; a sliding rear
// tyre (side grip below half) or a front brake at full power squeals while the bike moves.
// Both wheels share the one skid sound, so the end of either skid silences it. Holding R
// starts the engine again, as does the bike coming out again after being put away.
//
// The object carries the engine's own audio source (engineSource, made first) and the bike;
// the high note and skid sources are added when the behaviour starts.

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;
class BikeController;

class BikeAudio : public Behaviour {
 public:
  static constexpr float kIdleDelay = 1.0f;
  static constexpr float kSkidGrip = 0.5f;   // rear side grip below which the tyre slides
  static constexpr float kSkidSpeed = 1.0f;  // km/h

  Ref<BikeController> linkToBike;
  int lastGear = 0;
  Ref<AudioSource> highRPMAudio, skidSound, engineSource;
  AudioClipPtr engineStartSound, gearingSound, IdleRPM, highRPM, skid;  // data
  bool isSkidingFront = false;
  bool isSkidingRear = false;

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  Routine idle();
  void startEngine();
  void rearSkid(float speed);
  void frontSkid(float speed);

  bool started_ = false;
};

}  // namespace dg
