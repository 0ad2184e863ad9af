#pragma once
// The engine: owns the clocks, log, random source, input, application settings, scenes,
// delayed calls, routines, the profile store and the outside services, and runs the frame loop. One
// engine exists at a time; game code reaches it through its behaviours (or Engine::current()).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/InvokeScheduler.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"

namespace dg {

class PlatformServices;

struct EngineConfig {
  uint32_t seed = 1;
  bool headless = true;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Time& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Application& application() { return application_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  KeyValueStore& store() { return *store_; }
  // Work other threads hand to the main thread; run at the start of every frame.
  MainThreadQueue& mainThread() { return mainThread_; }
  // The outside services (analytics, remote values, ads, notifications, daily rewards).
  PlatformServices& services() { return *services_; }
  // Replaces the profile store (the in-memory one until the game opens its file).
  void setStore(std::unique_ptr<KeyValueStore> store);

  // Runs one frame of the loop with the given real frame time.
  void frame(float realSeconds);
  bool inFrame() const { return inFrame_; }

  // The application lost or regained focus: behaviours are told and the profile is written
  // at once.
  void setPaused(bool paused);
  // Writes the profile now (also done at the end of every frame).
  void commitStore();

 private:
  void physicsSteps();

  MainThreadQueue mainThread_;
  Time time_;
  Log log_;
  Random random_;
  Input input_;
  Application application_;
  InvokeScheduler invokes_{time_};
  RoutineScheduler routines_{time_, log_};
  std::unique_ptr<KeyValueStore> store_;
  SceneManager scenes_{time_, log_};
  // Last: built over the rest, gone first.
  std::unique_ptr<PlatformServices> services_;
  bool inFrame_ = false;
  std::string lastStoreError_;
};

}  // namespace dg
