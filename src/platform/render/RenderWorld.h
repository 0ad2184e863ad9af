#pragma once
// What a scene has to draw: its enabled mesh renderers, level-of-detail groups, cameras and
// lights, kept as they are enabled and disabled so the drawing code never searches the
// scene. Holds no drawing state; it exists headless too.

#include "platform/core/ComponentList.h"
#include "platform/core/SceneSystem.h"

namespace dg {

class MeshRenderer;
class Camera;
class Light;
class LodGroup;

class RenderWorld : public SceneSystem {
 public:
  ComponentList<MeshRenderer>& renderers() { return renderers_; }
  const ComponentList<MeshRenderer>& renderers() const { return renderers_; }
  ComponentList<Camera>& cameras() { return cameras_; }
  const ComponentList<Camera>& cameras() const { return cameras_; }
  ComponentList<LodGroup>& lodGroups() { return lodGroups_; }
  const ComponentList<LodGroup>& lodGroups() const { return lodGroups_; }
  ComponentList<Light>& lights() { return lights_; }
  const ComponentList<Light>& lights() const { return lights_; }

 private:
  ComponentList<MeshRenderer> renderers_;
  ComponentList<Camera> cameras_;
  ComponentList<LodGroup> lodGroups_;
  ComponentList<Light> lights_;
};

}  // namespace dg
