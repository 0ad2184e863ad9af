#pragma once
// Resumable routines as C++20 coroutines. A behaviour member returning Routine can wait:
//
//   Routine GameManager::Countdown() {
//     co_await waitRealSeconds(1.0f);        // real time, runs on while paused
//     co_await waitSeconds(0.6f);            // scaled time, stands still at time scale 0
//     co_await nextFrame();
//     co_await nextPhysicsStep();
//     co_await waitUntil([this] { return ready; });
//     co_await OtherRoutine();               // runs another routine to its end
//   }
//
// startRoutine() runs it at once up to its first wait. A wait never ends in the frame it
// began. Routines stop when stopped by handle, when their behaviour's object is deactivated
// and when the behaviour is destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace dg {

class RoutineScheduler;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, PhysicsStep, Condition };

// What a running routine (and every routine it awaits) is waiting for.
struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> leaf;  // the innermost routine to resume
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  std::function<bool()> condition;
  int64_t waitFrame = 0;
  bool done = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// The awaitable for every kind of wait.
struct RoutineWait {
  WaitKind kind;
  double amount = 0.0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline RoutineWait waitSeconds(float seconds) {
  return {WaitKind::ScaledSeconds, seconds, {}};
}
inline RoutineWait waitRealSeconds(float seconds) {
  return {WaitKind::RealSeconds, seconds, {}};
}
inline RoutineWait nextFrame() {
  return {WaitKind::NextFrame, 0.0, {}};
}
inline RoutineWait nextPhysicsStep() {
  return {WaitKind::PhysicsStep, 0.0, {}};
}
inline RoutineWait waitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0.0, std::move(condition)};
}

}  // namespace dg
