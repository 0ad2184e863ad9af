/*
 * Forwards routines and delayed calls to the current engine's schedulers, with this behaviour as
 * their owner, and keeps its own table of named handlers. Messages and the by-name forms of invoke
 * both look up that table. Services are fetched from the engine on each call and never cached
 * here.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace dg {

RoutineHandle Behaviour::startRoutine(Routine routine) {
  // Checks the object, not the enabled flag, so a disabled behaviour on an active object can still
  // start routines.
  if (!object().activeInHierarchy()) {
    log().error("Coroutine couldn't be started because the game object '" + object().name() +
                "' is inactive!");
    return {};
  }
  return engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle& handle) {
  if (!handle) return;
  engine().routines().stop(handle);
  handle = {};
}

void Behaviour::stopAllRoutines() {
  engine().routines().stopAll(*this);
}

bool Behaviour::isRunning(RoutineHandle handle) const {
  return handle && engine().routines().running(handle);
}

std::function<void()> Behaviour::handlerFor(std::string_view name) {
  for (auto& [n, h] : messages_) {
    // Returns a copy, so a delayed call keeps the handler found when it was scheduled, even if
    // onMessage() replaces it later.
    if (n == name) return h;
  }
  log().error("Trying to Invoke method: " + object().name() + "." + std::string(name) +
              " couldn't be called.");
  return nullptr;
}

void Behaviour::invoke(std::string name, float delay) {
  // The lookup must come before the name is moved away. An unknown name has been logged by then
  // and schedules nothing.
  if (auto h = handlerFor(name)) invoke(std::move(name), delay, std::move(h));
}

void Behaviour::invoke(std::string name, float delay, std::function<void()> call) {
  // A rate of zero marks a call that does not repeat.
  engine().invokes().schedule(*this, std::move(name), delay, 0.0f, std::move(call));
}

void Behaviour::invokeRepeating(std::string name, float delay, float rate) {
  if (auto h = handlerFor(name)) invokeRepeating(std::move(name), delay, rate, std::move(h));
}

void Behaviour::invokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> call) {
  engine().invokes().schedule(*this, std::move(name), delay, rate, std::move(call));
}

void Behaviour::cancelInvoke(std::string_view name) {
  engine().invokes().cancel(*this, name);
}

bool Behaviour::isInvoking(std::string_view name) const {
  return engine().invokes().pending(*this, name);
}

void Behaviour::onMessage(std::string name, std::function<void()> handler) {
  // Registering a name again replaces its handler, so each name has one entry and the linear
  // searches can stop at the first match.
  for (auto& [n, h] : messages_) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::receiveMessage(std::string_view message) {
  for (auto& [n, h] : messages_) {
    if (n == message) {
      auto call = h;  // the handler may replace itself
      call();
      // Leaves the loop at once, because the call may have registered more handlers and
      // reallocated messages_.
      return true;
    }
  }
  return false;
}

void Behaviour::objectDeactivated() {
  // Stops routines only; delayed invokes are left alone here. It can run repeatedly while the
  // object stays inactive, and also when no engine exists, which engine() could not serve.
  if (Engine::exists()) engine().routines().stopAll(*this);
}

Engine& Behaviour::engine() const {
  return Engine::current();
}
Time& Behaviour::time() const {
  return engine().time();
}
Random& Behaviour::random() const {
  return engine().random();
}
Log& Behaviour::log() const {
  return engine().log();
}
Input& Behaviour::input() const {
  return engine().input();
}
Application& Behaviour::application() const {
  return engine().application();
}
SceneManager& Behaviour::scenes() const {
  return engine().scenes();
}
KeyValueStore& Behaviour::store() const {
  return engine().store();
}

}  // namespace dg
