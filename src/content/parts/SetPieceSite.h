#pragma once
// A set piece as a builder laid it out, for the level to fit with its behaviour: where the bike
// enters it and the poses the behaviour works with, as children of the builder's holder.

#include "content/data/SetPiece.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class SceneObject;
class SplinePath;

struct SetPieceSite {
  SetPiece kind = SetPiece::None;
  Ref<SceneObject> trigger;   // entered by the bike: at a ramp's lip, at a loop's foot
  Ref<Node> cameraPosition;   // the stunt camera's pose, looking at the set piece
  Ref<Node> startPosition;    // jump: the parabola's first point (moved to the bike on entry)
  Ref<Node> topPosition;      // jump: the top of the flight
  Ref<Node> landingPosition;  // jump: where the flight comes down
  Ref<SplinePath> loop;       // loop: the path the bike is carried along
  float heading = 0.0f;       // loop: the bike's heading there, degrees
  float travelRate = 0.0f;    // loop: share of the path travelled a second
};

}  // namespace dg
