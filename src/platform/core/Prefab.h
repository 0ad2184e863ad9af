#pragma once
// A template for objects created while the game runs: a name and a function that fills a
// fresh object with its components and children. Scene::instantiate runs it and wakes the
// result once it is complete, as a scene builder's objects are.

#include <functional>
#include <string>

namespace dg {

class SceneObject;

struct Prefab {
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace dg
