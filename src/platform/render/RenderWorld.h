#pragma once
// What a scene has to draw: its enabled mesh renderers, cameras and lights, kept as they are
// enabled and disabled so the drawing code never searches the scene. Holds no drawing
// state; it exists headless too.

#include <vector>

#include "platform/core/SceneSystem.h"

namespace dg {

class MeshRenderer;
class Camera;
class Light;

class RenderWorld : public SceneSystem {
 public:
  void add(MeshRenderer& r) { addOnce(renderers_, &r); }
  void remove(MeshRenderer& r) { std::erase(renderers_, &r); }
  void add(Camera& c) { addOnce(cameras_, &c); }
  void remove(Camera& c) { std::erase(cameras_, &c); }
  void add(Light& l) { addOnce(lights_, &l); }
  void remove(Light& l) { std::erase(lights_, &l); }

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }

 private:
  template <class T>
  static void addOnce(std::vector<T*>& list, T* item) {
    for (T* existing : list) {
      if (existing == item) return;
    }
    list.push_back(item);
  }

  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
};

}  // namespace dg
