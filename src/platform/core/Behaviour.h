#pragma once
// Base of game behaviours: a component with named delayed calls, routines, named message
// handlers and short ways to the engine's services.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace dg {

class Engine;
class Time;
class Random;
class Log;
class Input;
class Application;
class SceneManager;
class KeyValueStore;

class Behaviour : public Component {
 public:
  // Routines. Starting one on an inactive object logs an error and returns an empty handle.
  RoutineHandle startRoutine(Routine routine);
  // Stops the routine and clears the handle; an empty handle is ignored.
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();
  bool isRunning(RoutineHandle handle) const;

  // Delayed calls in scaled time. The two-argument forms call the handler registered with
  // onMessage under that name.
  void invoke(std::string name, float delay);
  void invoke(std::string name, float delay, std::function<void()> call);
  void invokeRepeating(std::string name, float delay, float rate);
  void invokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void cancelInvoke(std::string_view name = {});
  bool isInvoking(std::string_view name = {}) const;

  // Handlers for named messages (animation events, sendMessage, invoke by name).
  void onMessage(std::string name, std::function<void()> handler);
  template <class T>
  void onMessage(std::string name, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    onMessage(std::move(name), [self, method] { (self->*method)(); });
  }
  bool receiveMessage(std::string_view message) override;
  void objectDeactivated() override;
  void leaveSceneSystems() final {}
  void joinSceneSystems() final {}

  // The engine's services.
  Engine& engine() const;
  Time& time() const;
  Random& random() const;
  Log& log() const;
  Input& input() const;
  Application& application() const;
  SceneManager& scenes() const;
  KeyValueStore& store() const;

 private:
  std::function<void()> handlerFor(std::string_view name);

  std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

}  // namespace dg
