/*
 * Keeps a walkable mesh listed with the scene's NavMesh while enabled, and marks that NavMesh for
 * rebuilding when the mesh is swapped.
 */
#include "platform/nav/NavMeshSource.h"

#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"

namespace dg {

void NavMeshSource::setMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  if (isActiveAndEnabled()) scene().system<NavMesh>().sourcesChanged();
}

void NavMeshSource::onEnable() {
  scene().system<NavMesh>().addSource(*this);
}

void NavMeshSource::onDisable() {
  // Looks the system up without creating one.
  if (NavMesh* nav = scene().findSystem<NavMesh>()) nav->removeSource(*this);
}

}  // namespace dg
