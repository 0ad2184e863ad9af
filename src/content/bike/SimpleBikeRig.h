#pragma once
// A minimal bike and rider model of bare nodes and simple physics parts, laid out as the
// assembly expects (root children: 0 MainBody, 1 Suspension, 2 CameraViews, 3 Sounds,
// 4 Effects). Each rider figure has an Animator and loose ragdoll parts (capsule and sphere
// bodies). It draws nothing: it serves tests, the headless ride and benchmarks until the
// drawn models of the content pipeline take its place.

#include <string>

#include "content/bike/BikeModel.h"

namespace dg {

class Node;
class Scene;

struct SimpleBikeRigSize {
  float wheelbase = 1.38f;
  float wheelRadius = 0.33f;
};

BikeModel buildSimpleBikeRig(Scene& scene, Node* parent, const std::string& name,
                             const SimpleBikeRigSize& size = {});

}  // namespace dg
