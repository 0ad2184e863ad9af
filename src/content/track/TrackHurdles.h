#pragma once
// The knockout hurdle layouts of a track: a "Hurdles_Parent" holder (switched off outside
// knockout rides) with one inactive child per layout, in data order, so layout i is child i
// (a level's HurdleValue). Each hurdle is a striped barrier across part of the road whose own
// object is a "Hurdle" trigger volume.

#include <memory>

#include "platform/render/Mesh.h"

namespace dg {

struct TrackContext;

class TrackHurdles {
 public:
  static void build(TrackContext& track);

  static constexpr float kHeight = 1.3f;
  static constexpr float kDepth = 0.8f;

 private:
  static std::shared_ptr<const Mesh> postsMesh();
  static std::shared_ptr<const Mesh> barMesh();
};

}  // namespace dg
