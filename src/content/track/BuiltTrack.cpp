/*
 * Adds up the triangles under the scenery root, or gives 0 without a root; a mesh shared by
 * several renderers counts once for each.
 */
#include "content/track/BuiltTrack.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

size_t BuiltTrack::drawnTriangles() const {
  size_t total = 0;
  const Ref<SceneObject>& root = environment.EnvironmentLevel_OBJ;
  if (!root) return total;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) {
    if (r->mesh) total += r->mesh->triangleCount();
  }
  return total;
}

}  // namespace dg
