#pragma once
// Spaces frames to the game's target frame rate. Frames are due one period apart on a
// steady beat, so short sleeps that overshoot do not add up; a frame that comes more than a
// period late restarts the beat from now instead of running a burst of quick frames to
// catch up. A target of 0 or below means no cap (vsync alone paces the loop).

namespace dg {

class FramePacer {
 public:
  // Seconds to wait, from now, before the next frame may start.
  double waitBeforeNextFrame(double now, int targetFrameRate);
  // Marks the start of a frame at time now (seconds on any steady clock).
  void frameStarted(double now, int targetFrameRate);

 private:
  double due_ = -1.0;
};

}  // namespace dg
