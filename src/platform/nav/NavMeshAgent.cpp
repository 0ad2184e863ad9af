/*
 * Holds what one agent is asked to do and passes targets on to the scene's NavCrowd when there is
 * one. Enabling registers the agent with the NavMesh; disabling or destroying it takes it off
 * again. crowdIndex_ is negative while the agent has no place in the crowd, and a destination set
 * then is kept and reported as pending.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"

namespace dg {

NavMeshAgent::~NavMeshAgent() {
  if (nav_) nav_->removeAgent(*this);
}

void NavMeshAgent::onEnable() {
  moves_.watch(node());
  scene().system<NavMesh>().addAgent(*this);
}

void NavMeshAgent::onDisable() {
  if (nav_) nav_->removeAgent(*this);
}

bool NavMeshAgent::setDestination(const Vec3& target) {
  destination_ = target;
  hasPath_ = true;
  NavCrowd* crowd = nav_ ? nav_->crowd_.get() : nullptr;
  // Without a mesh yet the destination waits for the agent to be placed on one.
  if (!crowd || crowdIndex_ < 0) return nav_ != nullptr;
  if (!crowd->requestTarget(*this, target)) hasPath_ = false;
  return hasPath_;
}

void NavMeshAgent::resetPath() {
  hasPath_ = false;
  if (nav_ && nav_->crowd_) nav_->crowd_->resetTarget(*this);
}

bool NavMeshAgent::pathPending() const {
  if (!hasPath_) return false;
  // Tested before crowd_ is touched, since there may be no crowd while the index is negative.
  if (crowdIndex_ < 0) return true;
  return nav_->crowd_->pending(*this);
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  if (crowdIndex_ < 0 || pathPending()) return distance(node().position(), destination_);
  return remaining_;
}

Vec3 NavMeshAgent::velocity() const {
  return crowdIndex_ >= 0 ? nav_->crowd_->velocity(*this) : Vec3();
}

bool NavMeshAgent::warp(const Vec3& position) {
  // The node moves even when the call then returns false.
  node().setPosition(position);
  if (!nav_ || !nav_->crowd_) return false;
  // Leaving and rejoining gives up the old place in the crowd, so a kept destination is requested
  // again below.
  nav_->crowd_->remove(*this);
  if (!nav_->crowd_->add(*this)) return false;
  markWritten();
  if (hasPath_) nav_->crowd_->requestTarget(*this, destination_);
  return true;
}

// Without this the agent's own move would later pass for one made by game code.
void NavMeshAgent::markWritten() {
  moves_.markSeen();
  writtenPosition_ = node().position();
}

bool NavMeshAgent::isOnNavMesh() const {
  return crowdIndex_ >= 0;
}

void NavMeshAgent::setSpeed(float metresPerSecond) {
  speed_ = metresPerSecond;
}
void NavMeshAgent::setAcceleration(float a) {
  acceleration_ = std::max(a, 0.0f);
}
void NavMeshAgent::setRadius(float r) {
  radius_ = std::max(r, 0.05f);
}
void NavMeshAgent::setHeight(float h) {
  height_ = std::max(h, 0.1f);
}
void NavMeshAgent::setAvoidance(bool on) {
  avoidance_ = on;
}

}  // namespace dg
