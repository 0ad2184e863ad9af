/*
 * Flattens the audio state of the loaded scenes into a list of voices for the mixer. One ear is
 * chosen first and shared by every scene; each source that its scene lets sound is then turned
 * into left and right gains, and from those into voices. Nothing in the sources is changed.
 */
#include "platform/audio/MixSnapshot.h"

#include <algorithm>
#include <functional>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"

namespace dg {

namespace {

struct Ear {
  bool present = false;
  Vec3 position;
  Vec3 right{1, 0, 0};
};

Ear findEar(SceneManager& scenes) {
  Ear ear;
  scenes.forEachScene([&](Scene& s) {
    const AudioSystem* audio = s.findSystem<AudioSystem>();
    // The first scene with a listener wins, and later scenes are passed over.
    if (ear.present || !audio || audio->listeners().items().empty()) return;
    const Node& n = audio->listeners().items().front()->node();
    ear = {true, n.position(), n.right()};
  });
  // With no listener anywhere, the active scene's main camera serves as the ear; without that too,
  // sources play flat.
  if (!ear.present) {
    if (const Camera* camera = Camera::main(scenes.activeScene())) {
      ear = {true, camera->node().position(), camera->node().right()};
    }
  }
  return ear;
}

// Gains for a source heard by the ear: the distance fade and the pan grow with spatialBlend.
void spatialise(const AudioSource& s, float volume, const Ear& ear, float& left, float& right) {
  left = right = volume;
  if (s.spatialBlend <= 0.0f || !ear.present) return;
  const Vec3 toSource = s.node().position() - ear.position;
  const float d = toSource.magnitude();
  const float minD = std::max(0.01f, s.minDistance);
  // With minDistance 1, a source 4 units away fades to 0.25. At a blend of 0.5 the gain below is
  // then 0.625 of the volume.
  const float fade = d > s.maxDistance ? 0.0f : minD / std::max(d, minD);
  const float blend = std::min(1.0f, s.spatialBlend);
  const float gain = volume * (1.0f + (fade - 1.0f) * blend);
  // Almost on top of the ear there is no usable direction, so the sound stays centred and the
  // division by d is avoided.
  const float side = d > 1e-4f ? dot(toSource / d, ear.right) * blend : 0.0f;
  // Panning only lowers the far side: a side of 0.5 gives left 0.5 and right 1 times the gain.
  left = gain * std::min(1.0f, 1.0f - side);
  right = gain * std::min(1.0f, 1.0f + side);
}

uint64_t keyOf(const AudioSource& s) {
  // The play count is part of the key, so a restarted clip counts as a new playback.
  return std::hash<const void*>{}(&s) * 31u + s.playCount();
}

void addVoices(const AudioSource& s, float effectsVolume, const Ear& ear, MixSnapshot& out) {
  if (s.mute) return;
  float left = 0, right = 0;
  spatialise(s, s.followsEffectsVolume ? s.volume * effectsVolume : s.volume, ear, left, right);
  if (left <= 0.0f && right <= 0.0f) return;
  if (s.isPlaying() && s.clip) {
    out.voices.push_back({keyOf(s), s.clip, s.time(), s.pitch, left, right, s.loop});
  }
  for (const AudioSource::Voice& v : s.oneShots()) {
    // Ids count up from 1, so their complements run down from the top of the 64-bit range,
    // distinct for each one-shot.
    out.voices.push_back(
        {~v.id, v.clip, v.position, s.pitch, left * v.volumeScale, right * v.volumeScale, false});
  }
}

}  // namespace

MixSnapshot MixSnapshot::of(SceneManager& scenes) {
  MixSnapshot snapshot;
  const Ear ear = findEar(scenes);
  scenes.forEachScene([&](Scene& scene) {
    if (const AudioSystem* audio = scene.findSystem<AudioSystem>()) {
      for (const AudioSource* s : audio->sources().items()) {
        if (audio->sounds(*s)) addVoices(*s, audio->effectsVolume(), ear, snapshot);
      }
    }
  });
  return snapshot;
}

}  // namespace dg
