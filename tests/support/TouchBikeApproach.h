#pragma once
// The free ride's touch-input bike (swapped in) put down on the open map's road short of one
// of its jumps, facing over it and standing still, so a test rides it over that jump.

#include <string>

namespace dg {
class FreeModeHandler;
class Node;
}  // namespace dg

namespace dg::testing {

// The jump is the scene object named `jump` ("Jump_0" is the first of the map's jumps); the
// bike stands `before` metres short of its middle. Returns the jump's node.
Node& putTouchBikeBeforeJump(FreeModeHandler& handler, const std::string& jump, float before);

}  // namespace dg::testing
