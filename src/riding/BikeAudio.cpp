/*
 * Mixes an engine note against a high note by revs and adds one-shot and skid sounds. The start
 * routine creates the extra sources and finds the bike, and a delayed routine begins the two
 * looping notes after the start sound. From then on update sets pitch and volume from the bike's
 * state each frame, while flags and the last gear make changes trigger a sound once.
 */
#include "riding/BikeAudio.h"

#include <cmath>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeController.h"

namespace dg {

namespace {

AudioSource& addSource(SceneObject& object, AudioClipPtr clip, bool loop, float level) {
  AudioSource& source = object.addComponent<AudioSource>();
  source.loop = loop;
  source.playOnAwake = false;
  source.clip = std::move(clip);
  // One value serves as both pitch and volume: the high note starts silent at 0, the skid sound at
  // its normal 1.
  source.pitch = level;
  source.volume = level;
  return source;
}

}  // namespace

void BikeAudio::start() {
  engineSource = getComponent<AudioSource>();
  highRPMAudio = addSource(object(), highRPM, true, 0.0f);
  skidSound = addSource(object(), skid, false, 1.0f);
  linkToBike = getComponent<BikeController>();
  if (engineSource && engineStartSound) engineSource->playOneShot(engineStartSound);
  startRoutine(idle());
  // Taking over the current gear keeps the first update from playing a gear change.
  if (linkToBike) lastGear = linkToBike->CurrentGear;
  started_ = true;
}

// Put away, the bike's sounds stopped; out again, its engine starts again.
void BikeAudio::onEnable() {
  // Until start has run there are no added sources, so an earlier enable must do nothing.
  if (started_) startEngine();
}

Routine BikeAudio::idle() {
  co_await waitSeconds(kIdleDelay);
  if (engineSource) {
    engineSource->clip = IdleRPM;
    engineSource->play();
  }
  highRPMAudio->play();
}

void BikeAudio::startEngine() {
  // A pending idle routine would otherwise start the idle note over the new start sound.
  stopAllRoutines();
  if (engineSource) {
    engineSource->stop();
    engineSource->pitch = 1.0f;
    if (engineStartSound) engineSource->playOneShot(engineStartSound);
  }
  startRoutine(idle());
}

void BikeAudio::update() {
  if (!linkToBike || !engineSource) return;
  const BikeController& bike = *linkToBike;
  // At 3000 of 6000 RPM r is 0.5: the engine plays at pitch 1.5 and volume 0.5, the high note at
  // 0.5 for both.
  const float r = std::fabs(bike.EngineRPM / bike.MaxEngineRPM);
  engineSource->pitch = r + 1.0f;
  engineSource->volume = 1.0f - r;
  highRPMAudio->pitch = r;
  highRPMAudio->volume = r;
  // The key is tested as held, so each frame restarts the wait and the idle note comes one delay
  // after release.
  if (input().getKey(Key::R)) startEngine();
  if (bike.CurrentGear != lastGear) {
    if (gearingSound) engineSource->playOneShot(gearingSound);
    lastGear = bike.CurrentGear;
  }
  rearSkid(bike.bikeSpeed);
  frontSkid(bike.bikeSpeed);
}

void BikeAudio::rearSkid(float speed) {
  if (!linkToBike->coll_rearWheel) return;
  const float grip = linkToBike->coll_rearWheel->sidewaysFriction().stiffness;
  // The flag keeps the sound from restarting every frame. A grip of 0.4 at speed 5 starts it; a
  // grip of 0.5 or a speed of 1 ends it.
  if (grip < kSkidGrip && !isSkidingRear && speed > kSkidSpeed) {
    skidSound->play();
    isSkidingRear = true;
  } else if ((grip >= kSkidGrip && isSkidingRear) || speed <= kSkidSpeed) {
    skidSound->stop();
    isSkidingRear = false;
  }
}

void BikeAudio::frontSkid(float speed) {
  if (!linkToBike->coll_frontWheel) return;
  const float brake = linkToBike->coll_frontWheel->brakeTorque();
  const float full = linkToBike->frontBrakePower;
  // Full brake power counts as a locked wheel here, and easing off by any amount ends the skid.
  if (brake >= full && !isSkidingFront && speed > kSkidSpeed) {
    skidSound->play();
    isSkidingFront = true;
  } else if ((brake < full && isSkidingFront) || speed <= kSkidSpeed) {
    skidSound->stop();
    isSkidingFront = false;
  }
}

}  // namespace dg
