#pragma once
// The parts of a bike and rider model that the player-bike assembly wires up: the nodes the
// controller drives (visible body, handlebar, wheels and axles), brake lights, the crash
// probe and air probe origins, the hand and foot targets, the "CameraViews" holder (the
// root's child 2, with the three view poses), the holders for sounds and sprays, and the two
// rider figures with their helmet holders. Any model builder fills one of these.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class Light;
class Node;
class SceneObject;

struct RiderModel {
  Ref<SceneObject> figure;  // carries the Animator; a child of the visible body
  Ref<Node> helmetParent;   // child index = helmet number
  Ref<Node> dummyHelmet;
};

struct BikeModel {
  Ref<SceneObject> root;
  Ref<Node> mainBody;
  Ref<Node> bikeSteer;
  Ref<Node> wheelFront, wheelBack, axleFront, axleBack;
  std::vector<Ref<Light>> brakeLights;
  Ref<Node> cameraViews;
  Ref<Node> eventPoint;  // front of the bike, facing forward
  Ref<Node> airProbe;    // under the bike, probing down
  Ref<Node> rightHand, leftHand, rightFoot, leftFoot;
  Ref<Node> soundParent;
  Ref<Node> effects;  // where the sprays and flames go (near the rear wheel)
  Ref<Node> exhaust;
  RiderModel male, female;
};

}  // namespace dg
