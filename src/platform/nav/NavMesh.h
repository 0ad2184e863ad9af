#pragma once
// The navigation of one scene: a navigation mesh built with Recast from the walkable sources
// (NavMeshSource components) and the agents that move on it. Created on first use with
// scene.system<NavMesh>().
//
// Contract:
// - The mesh is built from the active sources when build() is called (scene builders call it
//   last) and again, automatically, before agents move in the first frame after the set of
//   sources changed. A build that finds no walkable triangles leaves an empty mesh and logs.
// - Once a frame, after the behaviours' update, every enabled agent is advanced along the
//   surface (paths, steering, avoidance of the other agents) and its node is moved.
// - Queries use the built mesh; without one they fail.

#include <memory>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/math/Vec3.h"
#include "platform/nav/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace dg {

class NavMeshAgent;
class NavMeshSource;
class NavCrowd;

class NavMesh : public SceneSystem {
 public:
  NavMesh();
  ~NavMesh() override;

  int order() const override { return 50; }
  void frameStep(float dt) override;

  const NavMeshBuildSettings& buildSettings() const { return settings_; }
  void setBuildSettings(const NavMeshBuildSettings& settings);

  // Builds the mesh now from the active sources. Returns whether it has walkable polygons.
  bool build();
  bool isBuilt() const { return polygonCount_ > 0; }
  int polygonCount() const { return polygonCount_; }
  // Wall-clock time of the last build, in milliseconds.
  double lastBuildMilliseconds() const { return lastBuildMs_; }

  // Nearest point on the mesh within maxDistance of p.
  bool samplePosition(const Vec3& p, Vec3& onMesh, float maxDistance) const;
  // The corners of the shortest path from one point to another (both snapped to the mesh).
  // Returns false without a path; a partial path (target unreachable) still returns true and
  // ends at the reachable point nearest the target.
  bool calculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

 private:
  friend class NavMeshAgent;
  friend class NavMeshSource;

  void addSource(NavMeshSource& source);
  void removeSource(NavMeshSource& source);
  void sourcesChanged() { dirty_ = true; }
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void rebuildIfDirty();
  void placeAgent(NavMeshAgent& agent);

  NavMeshBuildSettings settings_;
  std::vector<NavMeshSource*> sources_;
  std::vector<NavMeshAgent*> agents_;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<NavCrowd> crowd_;
  int polygonCount_ = 0;
  double lastBuildMs_ = 0.0;
  bool dirty_ = false;
};

}  // namespace dg
