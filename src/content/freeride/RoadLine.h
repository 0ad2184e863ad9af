#pragma once
// The centre line of one open-map road seen from above: a Catmull-Rom curve through the
// road's points (closed for a loop), resampled every kStep metres of its length so every
// place on the road is "so many metres from its first point". Heights come from the ground
// the road lies on, not from here.

#include <vector>

#include "content/data/OpenMapData.h"
#include "platform/math/Vec2.h"

namespace dg {

class RoadLine {
 public:
  static constexpr float kStep = 2.0f;

  explicit RoadLine(const OpenMapData::Road& road);

  float length() const { return length_; }
  float halfWidth() const { return halfWidth_; }
  bool loop() const { return loop_; }
  const std::vector<Vec2>& samples() const { return samples_; }
  // The point `at` metres along (wrapped on a loop, clamped on an open road).
  Vec2 at(float distance) const;
  // The riding direction there (unit length).
  Vec2 direction(float distance) const;

 private:
  std::vector<Vec2> samples_;
  float length_ = 0.0f;
  float halfWidth_ = 0.0f;
  bool loop_ = false;
};

}  // namespace dg
