#pragma once
// Route points and laps of one bike. Entering a trigger tagged "WayPoint" whose object has
// the name of the next route point advances CurrentWayPointIndex (points out of order or
// repeated are ignored); passing the last one starts the next lap (never in stunt rides).
// On the player's bike a routine checks every second whether the rider faces away from the
// route (WrongDirection) and whether the finish may end the ride (CanComplete: a half-lap
// level at any time, otherwise on the last lap once all but the last four points are passed).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;

class BikePosManager : public Behaviour {
 public:
  bool CanComplete = false;
  bool WrongDirection = false;
  std::vector<Ref<Node>> Waypoints;
  Ref<Node> Player_Transform;  // data: the node whose heading is tested
  int CurrentWayPointIndex = 0;
  int MaxWPIndex = 0;
  int Current_Pos = 0;  // race position, written by the standings
  float Current_Lap = 0.0f;
  float Max_Laps = 0.0f;

  // The start position is taken for the callers' symmetry and not kept.
  void SetUpBaseValues(float laps, int startPos, std::vector<Ref<Node>> route);

  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Routine checkDirection();
  void updateDirectionAndCompletion();
};

}  // namespace dg
