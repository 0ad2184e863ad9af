#pragma once
// A keyframed animation of nodes below an animator: each track moves one property of one node
// (found by a slash-separated path from the animator's object; empty = the object itself)
// with linear interpolation between keys, and events send a named message to the animator's
// object when playback passes their time.

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec3.h"

namespace dg {

enum class AnimatedProperty {
  LocalPosition,
  LocalEulerAngles,
  LocalScale,
  Active,  // x > 0.5 shows the object
};

struct AnimationKey {
  float time = 0.0f;
  Vec3 value;
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // in time order

  Vec3 sample(float t) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string message;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace dg
