#pragma once
// Answers "where is the road from here?" for points on the ground: the nearest sample of the
// centre line seen from above, how far it is, how far right of the centre the point lies and
// the height the (banked, jumped) road surface has there. Samples sit in a grid of buckets so
// terrain and scenery can ask for thousands of points quickly.

#include <vector>

#include "content/geometry/RoadSurface.h"

namespace dg {

class RoadProximity {
 public:
  struct Near {
    float distance = 0.0f;   // horizontal, from the centre line
    float lateral = 0.0f;    // signed, right of the centre
    float along = 0.0f;      // distance along the road of the nearest sample
    float halfWidth = 0.0f;  // of the road there
    // Height of the road surface continued sideways to the given lateral offset.
    float surfaceHeight(float atLateral) const { return centreHeight + slope * atLateral; }
    float centreHeight = 0.0f;
    float slope = 0.0f;  // rise per metre to the right (banking)
  };

  RoadProximity(const RoadSurface& road, float sampleStep = 2.0f);

  Near nearest(float x, float z) const;
  // The horizontal extent of the centre line.
  float minX() const { return minX_; }
  float maxX() const { return maxX_; }
  float minZ() const { return minZ_; }
  float maxZ() const { return maxZ_; }

 private:
  struct Sample {
    RoadSurface::Frame frame;
    Vec3 levelRight;  // horizontal right axis
  };
  int cellOf(float v, float origin) const;

  std::vector<Sample> samples_;
  std::vector<std::vector<int>> buckets_;
  float minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0;
  int columns_ = 1, rows_ = 1;
  static constexpr float kCell = 20.0f;
};

}  // namespace dg
