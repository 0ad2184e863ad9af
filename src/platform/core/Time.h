#pragma once
// The engine's clocks. Scaled time follows the time scale (0 pauses physics and scaled waits);
// real time always runs. Inside a physics step deltaTime() is the fixed step, as game code
// written for "the frame or step time" expects.

#include <cstdint>

namespace dg {

class Time {
 public:
  // Frame time, scaled; the fixed step while physics steps run.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Scaled seconds since start (the fixed-step clock inside physics steps).
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  double timePrecise() const { return inFixedStep_ ? fixedTime_ : time_; }
  // Scaled seconds since the active scene was loaded.
  float timeSinceLevelLoad() const { return static_cast<float>(timePrecise() - levelLoadTime_); }
  // Real seconds since start, running on while paused.
  float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
  double realtimePrecise() const { return realTime_; }

  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0001f ? step : 0.0001f; }
  // Longest scaled frame time simulated in one frame, so a stall cannot run away.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float t) { maximumDeltaTime_ = t; }

  int64_t frameCount() const { return frameCount_; }
  // Physics steps begun so far (the current one included).
  int64_t fixedStepCount() const { return fixedStepCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  // Fraction of a fixed step simulated time has moved past the last physics step: how far
  // drawn poses of interpolated bodies lie between the last two steps.
  float fixedStepAlpha() const {
    return static_cast<float>((time_ - fixedTime_) / fixedDeltaTime_);
  }

  // Driven by the frame loop.
  void beginFrame(float realSeconds);
  bool beginFixedStep();
  void endFixedStep();
  void markSceneLoaded() { levelLoadTime_ = time_; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double time_ = 0.0;
  double fixedTime_ = 0.0;
  double realTime_ = 0.0;
  double levelLoadTime_ = 0.0;
  int64_t frameCount_ = 0;
  int64_t fixedStepCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace dg
