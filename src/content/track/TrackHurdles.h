#pragma once
// The knockout hurdle layouts of a track: a "Hurdles_Parent" holder (switched off outside
// knockout rides) with one inactive child per layout, in data order, so layout i is child i
// (a level's HurdleValue). Each hurdle is a striped barrier across part of the road whose own
// object is a "Hurdle" trigger volume; some way before it a volume across the road sets its
// bars rocking when the player rides through.

#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/render/Mesh.h"

namespace dg {

struct TrackContext;
class Node;
class SceneObject;

class TrackHurdles {
 public:
  static void build(TrackContext& track);

  static constexpr float kHeight = 1.3f;
  static constexpr float kDepth = 0.8f;
  static constexpr float kWarningDistance = 35.0f;  // metres of road before the hurdle
  static constexpr float kWarningSeconds = 1.2f;
  static constexpr float kWarningDegrees = 4.0f;

 private:
  static std::shared_ptr<const Mesh> postsMesh();
  static std::shared_ptr<const Mesh> barMesh();
  static AnimatorControllerPtr warningController();
  static void addWarning(TrackContext& t, Node& hurdle, float at, SceneObject& bars,
                         const AnimatorControllerPtr& controller);
};

}  // namespace dg
