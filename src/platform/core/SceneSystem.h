#pragma once
// A per-scene server that owns heavy state behind the components (physics world, navigation,
// animation, audio, particles). The engine steps every system of a scene at fixed points of
// the frame; components reach theirs with scene().system<T>(), which creates it on first use.

namespace dg {

class Scene;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

  // Lower values are stepped first.
  virtual int order() const { return 0; }
  // One physics step, after the behaviours' fixedUpdate.
  virtual void fixedStep(float dt) {}
  // Once a frame, after the behaviours' update and before delayed calls and routines.
  virtual void frameStep(float dt) {}
  // Once a frame, after the behaviours' lateUpdate.
  virtual void lateStep(float dt) {}

  Scene& scene() const { return *scene_; }

 private:
  friend class Scene;
  Scene* scene_ = nullptr;
};

}  // namespace dg
