#pragma once
// A scene builder that works in steps, so a background load can spread it over frames and
// report progress. Write it as a coroutine that yields its progress (0..1) between steps:
//
//   SceneBuild buildTrack(Scene& scene) {
//     buildTerrain(scene);
//     co_yield 0.5f;
//     buildRoute(scene);
//   }
//
// A builder that finds bad data throws (SceneDataError names the file and field); the scene
// manager then keeps the current scene and logs the reason.

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace dg {

class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneBuild {
 public:
  struct promise_type {
    float progress = 0.0f;
    std::exception_ptr error;

    SceneBuild get_return_object() {
      return SceneBuild(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float p) noexcept {
      progress = p;
      return {};
    }
    void return_void() { progress = 1.0f; }
    void unhandled_exception() { error = std::current_exception(); }
  };

  SceneBuild() = default;
  explicit SceneBuild(std::coroutine_handle<promise_type> h) : handle_(h) {}
  SceneBuild(SceneBuild&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  SceneBuild& operator=(SceneBuild&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~SceneBuild() {
    if (handle_) handle_.destroy();
  }

  // Runs the next step; rethrows what the builder threw. Returns true once finished.
  bool step() {
    if (!handle_ || handle_.done()) return true;
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.done();
  }
  float progress() const { return handle_ ? handle_.promise().progress : 1.0f; }

 private:
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace dg
