/*
 * Layers the building steps on one another: child creates and places an object, meshObject adds a
 * renderer to it, and solidMesh adds a collider and a tag to that. triggerBox also starts from
 * child but draws nothing.
 */
#include "content/parts/SceneParts.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace dg::parts {

SceneObject& child(Scene& scene, std::string name, Node& parent, const Vec3& position,
                   const Quat& rotation) {
  SceneObject& o = scene.createObject(std::move(name), &parent);
  o.node().setLocalPosition(position);
  o.node().setLocalRotation(rotation);
  return o;
}

SceneObject& meshObject(Scene& scene, std::string name, Node& parent,
                        std::shared_ptr<const Mesh> mesh, MaterialPtr material,
                        const Vec3& position, const Quat& rotation) {
  SceneObject& o = child(scene, std::move(name), parent, position, rotation);
  o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

SceneObject& solidMesh(Scene& scene, std::string name, Node& parent,
                       std::shared_ptr<const Mesh> mesh, MaterialPtr material,
                       std::string_view tag) {
  // The mesh is copied here and moved only on the next line; moving it here would leave the
  // collider an empty pointer. No pose is passed, so the vertices must already be in the parent's
  // frame.
  SceneObject& o = meshObject(scene, std::move(name), parent, mesh, std::move(material));
  o.addComponent<MeshCollider>(std::move(mesh));
  o.setTag(std::string(tag));
  return o;
}

SceneObject& triggerBox(Scene& scene, std::string name, Node& parent, const Vec3& position,
                        const Quat& rotation, const Vec3& size, std::string_view tag) {
  SceneObject& o = child(scene, std::move(name), parent, position, rotation);
  // A height of 6 puts the centre at 3 - 1 = 2, so the box reaches from -1 to 5.
  o.addComponent<BoxCollider>(size, Vec3(0.0f, size.y * 0.5f - kTriggerSink, 0.0f))
      .setTrigger(true);
  o.setTag(std::string(tag));
  return o;
}

}  // namespace dg::parts
