#pragma once
// Runs game code so that an exception it throws (a missing reference in scene data, a bad
// index) is logged with where it happened and ends only that call, as the engine does for
// every hook it calls: one faulty behaviour never takes the whole game down.

#include <exception>
#include <string_view>

namespace dg {

class SceneObject;

void reportFailure(const SceneObject* where, std::string_view what, std::string_view reason);

template <class F>
void guarded(const SceneObject* where, std::string_view what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    reportFailure(where, what, e.what());
  } catch (...) {
    reportFailure(where, what, "unknown exception");
  }
}

}  // namespace dg
