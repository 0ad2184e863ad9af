#pragma once
// The loops of a race track, each on a lane of its own beside the straight line: the loop
// section (LoopSection) with its entry's foot on the road `offset` metres out and its way out
// further out beside the way in, its run-in and run-out laid on the road's surface, and a
// "LoopLane" volume over the lane's run-up for the autopilot to line up on the loop by. The
// AI riders keep to the middle of the road (the data keeps the lane out of their reach) and
// ride past it.

namespace dg {

struct TrackContext;

class TrackLoops {
 public:
  static void build(TrackContext& track);
};

}  // namespace dg
