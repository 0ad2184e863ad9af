/*
 * Samples a track at a time, holding the first or last key's value outside the keyed range.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace dg {

Vec3 AnimationTrack::sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float v, const AnimationKey& k) { return v < k.time; });
  // The checks above ensure a key on each side. Keys at 0 and 2 sampled at 0.5 give f = 0.25.
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  const float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
  return lerpUnclamped(prev->value, next->value, f);
}

}  // namespace dg
