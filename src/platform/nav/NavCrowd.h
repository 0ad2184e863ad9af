#pragma once
// Internal to the navigation folder: the agents of one navigation mesh, moved together by a
// DetourCrowd (paths, steering, avoidance). Agents keep their settings on their component;
// the crowd copies them in every frame and writes the results back to the nodes.

#include <memory>
#include <vector>

#include "platform/math/Vec3.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

namespace dg {

class NavMeshAgent;

class NavCrowd {
 public:
  NavCrowd(dtNavMesh& mesh, const dtNavMeshQuery& query, float agentRadius);
  ~NavCrowd();

  // Puts the agent on the mesh near its node; false when the mesh is too far away or full.
  bool add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  bool requestTarget(NavMeshAgent& agent, const Vec3& target);
  void resetTarget(NavMeshAgent& agent);
  // Moves every agent by dt and writes their nodes.
  void update(float dt, const std::vector<NavMeshAgent*>& agents);

  bool pending(const NavMeshAgent& agent) const;
  bool failed(const NavMeshAgent& agent) const;
  Vec3 velocity(const NavMeshAgent& agent) const;
  Vec3 position(const NavMeshAgent& agent) const;

 private:
  static bool movedByGameCode(NavMeshAgent& agent);
  void pushSettings(NavMeshAgent& agent, float remaining);
  float remainingDistance(const NavMeshAgent& agent) const;
  void writeNode(NavMeshAgent& agent, float dt);

  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  const dtNavMeshQuery& query_;
};

}  // namespace dg
