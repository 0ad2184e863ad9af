#pragma once
// Small steps every content builder repeats: a child object placed in its parent's frame, a
// drawn mesh, a static solid mesh (drawn and collided with), and a box-shaped trigger volume
// with a tag. Each returns the object it made.

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace dg {

class Scene;
class SceneObject;
class Node;

namespace parts {

// A new object under parent at a local position and rotation.
SceneObject& child(Scene& scene, std::string name, Node& parent, const Vec3& position = {},
                   const Quat& rotation = Quat::identity());
// An object that draws mesh with material.
SceneObject& meshObject(Scene& scene, std::string name, Node& parent,
                        std::shared_ptr<const Mesh> mesh, MaterialPtr material,
                        const Vec3& position = {}, const Quat& rotation = Quat::identity());
// Draws the mesh and collides with it (a static triangle-mesh collider).
SceneObject& solidMesh(Scene& scene, std::string name, Node& parent,
                       std::shared_ptr<const Mesh> mesh, MaterialPtr material,
                       std::string_view tag);
// A box trigger of the given size standing on the object's origin: it reaches kTriggerSink
// below the origin (so a volume placed on the ground catches whatever touches the ground) and
// the rest of its height above it.
inline constexpr float kTriggerSink = 1.0f;
SceneObject& triggerBox(Scene& scene, std::string name, Node& parent, const Vec3& position,
                        const Quat& rotation, const Vec3& size, std::string_view tag);

}  // namespace parts
}  // namespace dg
