#include "platform/nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace dg {

namespace {
constexpr int kMaxAgents = 128;
constexpr int kMaxCorners = 64;
constexpr float kArrivalMargin = 0.1f;
// Shortest crowd step (s). Steering, avoidance and moving along the mesh are most of the
// navigation's cost; at riding speeds a step of 0.8 m still turns and avoids as well.
constexpr double kCrowdStep = 0.04;
// Steps between two shortcut checks of an agent's path: each casts a ray along the mesh.
constexpr long kStepsPerShortcut = 3;
// Frame times are summed in double; a frame that ends this close to the step's end is in it.
constexpr double kTimeEpsilon = 1e-6;
// How far from the mesh (m) an agent or target may be and still be snapped onto it.
constexpr float kSnapExtents[3] = {4.0f, 8.0f, 4.0f};

const float* raw(const Vec3& v) {
  return &v.x;
}
Vec3 vec(const float* p) {
  return {p[0], p[1], p[2]};
}
}  // namespace

NavCrowd::NavCrowd(dtNavMesh& mesh, const dtNavMeshQuery& query, float agentRadius)
    : crowd_(dtAllocCrowd(), dtFreeCrowd), query_(query) {
  crowd_->init(kMaxAgents, std::max(agentRadius * 4.0f, 2.0f), &mesh);
  // A cheap avoidance setting: ten agents cost a few microseconds each.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() = default;

bool NavCrowd::add(NavMeshAgent& agent) {
  const Vec3 at = agent.node().position() - Vec3{0, agent.baseOffset_, 0};
  dtPolyRef ref = 0;
  float nearest[3];
  const dtQueryFilter* filter = crowd_->getFilter(0);
  if (dtStatusFailed(query_.findNearestPoly(raw(at), kSnapExtents, filter, &ref, nearest)) ||
      !ref) {
    return false;
  }
  dtCrowdAgentParams params{};
  params.radius = agent.radius_;
  params.height = agent.height_;
  params.maxSpeed = agent.speed_;
  params.maxAcceleration = agent.acceleration_;
  params.collisionQueryRange = agent.radius_ * 12.0f;
  params.pathOptimizationRange = agent.radius_ * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  agent.crowdIndex_ = crowd_->addAgent(nearest, &params);
  // Until the next step the agent holds where it was put.
  agent.stepFrom_ = vec(nearest);
  agent.stepEndRemaining_ = distance(vec(nearest), agent.destination_);
  return agent.crowdIndex_ >= 0;
}

void NavCrowd::remove(NavMeshAgent& agent) {
  if (agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
}

bool NavCrowd::requestTarget(NavMeshAgent& agent, const Vec3& target) {
  if (agent.crowdIndex_ < 0) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  const dtQueryFilter* filter = crowd_->getFilter(0);
  if (dtStatusFailed(query_.findNearestPoly(raw(target), kSnapExtents, filter, &ref, nearest)) ||
      !ref) {
    return false;
  }
  return crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest);
}

void NavCrowd::resetTarget(NavMeshAgent& agent) {
  if (agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

bool NavCrowd::pending(const NavMeshAgent& agent) const {
  if (agent.crowdIndex_ < 0) return false;
  const unsigned char state = crowd_->getAgent(agent.crowdIndex_)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::failed(const NavMeshAgent& agent) const {
  return agent.crowdIndex_ >= 0 &&
         crowd_->getAgent(agent.crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_FAILED;
}

Vec3 NavCrowd::velocity(const NavMeshAgent& agent) const {
  return agent.crowdIndex_ >= 0 ? vec(crowd_->getAgent(agent.crowdIndex_)->vel) : Vec3();
}

Vec3 NavCrowd::position(const NavMeshAgent& agent) const {
  return agent.crowdIndex_ >= 0 ? vec(crowd_->getAgent(agent.crowdIndex_)->npos) : Vec3();
}

// Copies the component's settings in. An agent within its stopping distance, stopped by game
// code or without a path gets no speed and brakes at its acceleration; with auto-braking the
// speed is also held to what still lets it stop in the distance left.
void NavCrowd::pushSettings(NavMeshAgent& agent) {
  dtCrowdAgentParams params = crowd_->getAgent(agent.crowdIndex_)->params;
  params.radius = agent.radius_;
  params.height = agent.height_;
  // Measured from where the last step left the agent; a path still pending has no length
  // yet and is not braked for.
  const float remaining = agent.hasPath_ && !pending(agent) ? agent.stepEndRemaining_ : 1e9f;
  float speed = std::max(agent.speed_, 0.0f);
  if (agent.stopped_ || !agent.hasPath_ || remaining <= agent.stoppingDistance_) speed = 0.0f;
  if (agent.autoBraking_) {
    // Aim a little inside the stopping distance so the agent really gets there.
    const float aim = std::max(agent.stoppingDistance_ - kArrivalMargin, 0.0f);
    speed =
        std::min(speed, std::sqrt(2.0f * agent.acceleration_ * std::max(remaining - aim, 0.0f)));
  }
  params.maxSpeed = speed;
  params.maxAcceleration = agent.acceleration_;
  params.collisionQueryRange = agent.radius_ * 12.0f;
  params.obstacleAvoidanceType = 0;
  params.updateFlags = updateFlags(agent);
  crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// What the crowd works out for the agent in this step. Avoidance steers around the agents the
// last step found within the query range; with none there the agent goes where its path
// leads, and this step's neighbour query finds any that come near for the next. The shortcut
// check (is a corner further on already in sight?) runs on one step in kStepsPerShortcut,
// spread over the agents.
unsigned char NavCrowd::updateFlags(const NavMeshAgent& agent) const {
  unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  if (agent.avoidance_) {
    flags |= DT_CROWD_SEPARATION;
    if (crowd_->getAgent(agent.crowdIndex_)->nneis > 0) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  }
  if ((steps_ + agent.crowdIndex_) % kStepsPerShortcut == 0) flags |= DT_CROWD_OPTIMIZE_VIS;
  return flags;
}

void NavCrowd::update(float dt, const std::vector<NavMeshAgent*>& agents) {
  for (NavMeshAgent* a : agents) {
    if (a->crowdIndex_ >= 0 && movedByGameCode(*a)) putBackWhereGameCodeMovedIt(*a);
  }
  nodeTime_ += dt;
  if (nodeTime_ > stepEnd_ + kTimeEpsilon) step(agents);
  const double length = stepEnd_ - stepStart_;
  const float along =
      length > 0.0 ? static_cast<float>(std::min((nodeTime_ - stepStart_) / length, 1.0)) : 1.0f;
  for (NavMeshAgent* a : agents) {
    if (a->crowdIndex_ >= 0) writeNode(*a, along, dt);
  }
}

// Starts again from there, still heading for the destination.
void NavCrowd::putBackWhereGameCodeMovedIt(NavMeshAgent& agent) {
  remove(agent);
  if (add(agent) && agent.hasPath_) requestTarget(agent, agent.destination_);
}

// Moves the crowd on to the end of this frame, or one shortest step when that is further.
void NavCrowd::step(const std::vector<NavMeshAgent*>& agents) {
  for (NavMeshAgent* a : agents) {
    if (a->crowdIndex_ < 0) continue;
    a->stepFrom_ = position(*a);
    pushSettings(*a);
  }
  const double length = std::max(nodeTime_ - stepEnd_, kCrowdStep);
  stepStart_ = stepEnd_;
  stepEnd_ += length;
  crowd_->update(static_cast<float>(length), nullptr);
  ++steps_;
  for (NavMeshAgent* a : agents) {
    if (a->crowdIndex_ >= 0) a->stepEndRemaining_ = remainingDistance(*a);
  }
}

// The node changed since the agent wrote it; only a new position counts, so a node game code
// only turned (riders lean into bends) keeps its agent's velocity.
bool NavCrowd::movedByGameCode(NavMeshAgent& agent) {
  if (!agent.moves_.moved()) return false;
  if (agent.node().position() != agent.writtenPosition_) return true;
  agent.markWritten();
  return false;
}

// Length of the rest of the path along its corners. The crowd keeps the next few corners
// of every agent; when they reach the end of the path they give the length without a query.
float NavCrowd::remainingDistance(const NavMeshAgent& agent) const {
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  if (pending(agent) || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
    return distance(vec(ag->npos), agent.destination_);
  }
  const dtPathCorridor& corridor = ag->corridor;
  const bool cornersReachEnd =
      ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  float ownCorners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  const float* corners = ag->cornerVerts;
  int count = ag->ncorners;
  if (!cornersReachEnd) {
    query_.findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(),
                            corridor.getPathCount(), ownCorners, flags, refs, &count, kMaxCorners);
    corners = ownCorners;
  }
  float length = 0.0f;
  Vec3 from = vec(ag->npos);
  for (int i = 0; i < count; ++i) {
    const Vec3 corner = vec(&corners[i * 3]);
    length += distance(from, corner);
    from = corner;
  }
  return length + distance(from, vec(corridor.getTarget()));
}

// Puts the node `along` the way through the crowd's step (0 at its start, 1 at its end). The
// remaining distance is the path left at the step's end plus the piece of the step still
// ahead of the node.
void NavCrowd::writeNode(NavMeshAgent& agent, float along, float dt) {
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  const Vec3 stepEnd = vec(ag->npos);
  const Vec3 onMesh = agent.stepFrom_ + (stepEnd - agent.stepFrom_) * along;
  agent.remaining_ = agent.stepEndRemaining_ + distance(onMesh, stepEnd);
  Node& n = agent.node();
  Vec3 position = n.position();
  Quat rotation = n.rotation();
  if (agent.updatePosition_) position = onMesh + Vec3{0, agent.baseOffset_, 0};
  const Vec3 flat{ag->vel[0], 0.0f, ag->vel[2]};
  if (agent.updateRotation_ && flat.sqrMagnitude() > 0.01f) {
    // The heading still to turn, from the node's forward to the velocity seen from above.
    const Vec3 f = rotation * Vec3::forward();
    const float toGo = std::atan2(f.z * flat.x - f.x * flat.z, f.x * flat.x + f.z * flat.z);
    const float turn =
        std::clamp(toGo * math::kRadToDeg, -agent.angularSpeed_ * dt, agent.angularSpeed_ * dt);
    // About the world up axis, so any pitch or roll the game gives the node stays.
    rotation = Quat::angleAxis(turn, Vec3::up()) * rotation;
  }
  n.setPositionAndRotation(position, rotation);
  agent.markWritten();
}

}  // namespace dg
