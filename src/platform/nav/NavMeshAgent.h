#pragma once
// An agent that moves its object's node over the scene's navigation mesh toward a
// destination: along the shortest path, at up to speed(), changing velocity by at most
// acceleration() per second, turning its node toward its motion at angularSpeed() degrees
// per second about the world up axis (any pitch or roll game code gives the node is kept),
// and steering around the other agents.
//
// Contract:
// - setDestination plans at once when the mesh exists; the path may be refined over the next
//   frames. Before the first plan is complete pathPending() is true and remainingDistance()
//   is the straight distance to the destination.
// - remainingDistance() is the length of the rest of the path; within stoppingDistance() the
//   agent brakes to a stop and stays there with hasPath() still true until resetPath() or a
//   new destination. With autoBraking() (the default) it slows down in time to stop there
//   at its acceleration; riders that chain waypoints switch it off to keep their speed.
// - speed() may be written every frame; it is the top speed, not the current one.
// - velocity() is the agent's world velocity (use the node's inverseTransformDirection for
//   its own frame).
// - A node moved by game code (its world position changed since the agent wrote it) puts
//   the agent there (snapped to the mesh), keeping its destination. Turning it (a lean) does
//   not: the agent goes on at its velocity.
// - Paths and steering are worked out at most 25 times a second, a little ahead of the
//   node: the node still moves every frame, and a new speed, destination or stop takes hold
//   at the next step, within 40 ms.

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/math/Vec3.h"

namespace dg {

class NavMesh;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  ~NavMeshAgent() override;

  bool setDestination(const Vec3& target);
  Vec3 destination() const { return destination_; }
  void resetPath();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const;
  float remainingDistance() const;
  Vec3 velocity() const;
  // Places the agent at once (snapped to the mesh); false when no mesh is near.
  bool warp(const Vec3& position);
  bool isOnNavMesh() const;
  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped) { stopped_ = stopped; }

  float speed() const { return speed_; }
  void setSpeed(float metresPerSecond);
  float acceleration() const { return acceleration_; }
  void setAcceleration(float a);
  float angularSpeed() const { return angularSpeed_; }
  void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float stoppingDistance() const { return stoppingDistance_; }
  void setStoppingDistance(float d) { stoppingDistance_ = d < 0.0f ? 0.0f : d; }
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  // Height of the node above the surface it stands on.
  float baseOffset() const { return baseOffset_; }
  void setBaseOffset(float y) { baseOffset_ = y; }
  bool updatePosition() const { return updatePosition_; }
  void setUpdatePosition(bool on) { updatePosition_ = on; }
  bool updateRotation() const { return updateRotation_; }
  void setUpdateRotation(bool on) { updateRotation_ = on; }
  bool autoBraking() const { return autoBraking_; }
  void setAutoBraking(bool on) { autoBraking_ = on; }
  bool avoidance() const { return avoidance_; }
  void setAvoidance(bool on);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavMesh;
  friend class NavCrowd;

  // Remembers the node as the agent left it, to tell later moves by game code apart.
  void markWritten();

  NavMesh* nav_ = nullptr;
  int crowdIndex_ = -1;
  Vec3 destination_;
  bool hasPath_ = false;
  bool stopped_ = false;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool avoidance_ = true;
  bool autoBraking_ = true;
  // News of the node since the agent last wrote it, and where it left the node.
  NodeWatch moves_;
  Vec3 writtenPosition_;
  float remaining_ = 0.0f;
  // The crowd agent's position at the start of the crowd's present step, and the length of
  // its path from where the step ends.
  Vec3 stepFrom_;
  float stepEndRemaining_ = 0.0f;
};

}  // namespace dg
