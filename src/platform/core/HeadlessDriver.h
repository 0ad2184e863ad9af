#pragma once
// Steps the engine's frame loop with a fixed real frame time and no window: what tests,
// benchmarks and the command-line ride use. Time is exact and repeatable.

#include <functional>

namespace dg {

class Engine;

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& engine, float frameSeconds = 1.0f / 50.0f)
      : engine_(engine), frameSeconds_(frameSeconds) {}

  float frameSeconds() const { return frameSeconds_; }
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }

  void step(int frames = 1);
  // Runs frames until this much real time has passed.
  void runFor(float realSeconds);
  // Runs frames until done() holds or the real-time limit passes; returns whether it held.
  bool runUntil(const std::function<bool()>& done, float maxRealSeconds);

 private:
  Engine& engine_;
  float frameSeconds_;
};

}  // namespace dg
