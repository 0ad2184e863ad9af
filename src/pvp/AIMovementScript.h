#pragma once
// One computer-driven rider. The bike is moved by a navigation agent; this behaviour only
// feeds the agent its destinations (the route's points, each with a small random offset),
// ramps the agent's speed toward a target speed, spins the visual wheels, leans the bike
// into turns, counts laps and reacts to jump zones. The rider never crashes.
//
// The run controller fills the route with SetUpBaseValues while the behaviour is disabled,
// enables it at GO and disables it (after clearing the route) when the race ends. The
// standings read Current_Laps, WP_Index and the rider's position.

#include <vector>

#include "platform/core/Ref.h"
#include "riding/AiRiderPace.h"

namespace dg {

class Node;
class NavMeshAgent;
class Collider;

// Its target speed and ramp rate (Max_Bike_Speed, Speed_Multiplayer) are those of its
// AiRiderPace, which the jump slow-down zones change.
class AIMovementScript : public AiRiderPace {
 public:
  std::vector<Ref<Node>> Waypoints;
  std::vector<Ref<Node>> Additional_Points;
  bool path2 = false;
  Ref<Node> Visual_Wheel_Front;
  Ref<Node> Visual_Wheel_Rear;
  Ref<NavMeshAgent> NVAgent;
  bool Tilting_Bool = false;
  bool Injump = false;
  int WP_Index = 0;
  int Max_WP_Index = 0;
  int Current_Pos = 0;
  float Max_Laps = 0.0f;
  float Current_Laps = 0.0f;
  float Bike_Speed = 0.0f;
  float Tilting_Value = 0.0f;
  float Tilt_Time = 0.0f;
  float Tilt_Assigned = 0.0f;
  float Tilt_Time_Count = 0.0f;
  float returner = 0.0f;

  // Start slot, laps, route and alternative points; clears the laps and path2.
  void SetUpBaseValues(int Current_PosREV, float Max_LapsREV,
                       const std::vector<Ref<Node>>& Waypoints_REV,
                       const std::vector<Ref<Node>>& AdditionalPoints_REV);
  // Signed shortest rotation in degrees from one angle to another (inputs in -360..360).
  static float CalcShortestRot(float from, float to);
  // Ends a jump zone's speed setting.
  void jumpreset();

  void awake() override;
  void onEnable() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void rampSpeed();
  void spinWheels();
  void leanIn(float now);
  void leanOut(float now);
  void startLeanIfSliding(float now);
  void advanceWaypoint();
  void enterJump();
  float currentRoll() const;
  void setRoll(float degrees);
};

}  // namespace dg
