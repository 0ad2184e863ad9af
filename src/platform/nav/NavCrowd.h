#pragma once
// Internal to the navigation folder: the agents of one navigation mesh, moved together by a
// DetourCrowd (paths, steering, avoidance). Agents keep their settings on their component.
// The crowd is stepped at most 25 times a second, ahead of the frames: a step takes the
// settings of the frame that starts it and moves every agent to where it is at the step's
// end, and each frame writes the nodes where they are at the frame's time, on the straight
// line between the step's start and end. At 50 frames per second that is one step every
// other frame; at 25 or fewer, one step per frame as long as the frame.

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
  void putBackWhereGameCodeMovedIt(NavMeshAgent& agent);
  void step(const std::vector<NavMeshAgent*>& agents);
  void pushSettings(NavMeshAgent& agent);
  unsigned char updateFlags(const NavMeshAgent& agent) const;
  float remainingDistance(const NavMeshAgent& agent) const;
  void writeNode(NavMeshAgent& agent, float along, float dt);

  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  const dtNavMeshQuery& query_;
  // Seconds since the crowd was made: of the nodes as last written, and of the crowd's
  // agents at the start and the end of its last step.
  double nodeTime_ = 0.0;
  double stepStart_ = 0.0;
  double stepEnd_ = 0.0;
  long steps_ = 0;
};

}  // namespace dg
