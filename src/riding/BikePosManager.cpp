/*
 * Turns trigger entries into route progress and laps for one bike, and from that progress a
 * routine on the player's bike works out the two flags once a second. Enabling resets the progress
 * but keeps the route and lap count given to SetUpBaseValues.
 */
#include "riding/BikePosManager.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"
#include "state/Constants.h"

namespace dg {

void BikePosManager::SetUpBaseValues(float laps, int /*startPos*/, std::vector<Ref<Node>> route) {
  Max_Laps = laps;
  Waypoints = std::move(route);
  MaxWPIndex = static_cast<int>(Waypoints.size());
}

void BikePosManager::onEnable() {
  Current_Lap = 0.0f;
  CurrentWayPointIndex = 0;
  CanComplete = false;
  WrongDirection = false;
  if (object().compareTag(Constants::PlayerTag)) startRoutine(checkDirection());
}

void BikePosManager::onTriggerEnter(Collider& other) {
  if (!object().compareTag(Constants::PlayerTag) || !other.compareTag(Constants::WayPointTag)) {
    return;
  }
  // In stunt rides the index stays at MaxWPIndex after the last point, so this check keeps it from
  // reading past the route.
  if (CurrentWayPointIndex < MaxWPIndex) {
    const Ref<Node>& next = Waypoints[static_cast<size_t>(CurrentWayPointIndex)];
    // Objects are matched by name, so route points need distinct names to be told apart.
    if (next && other.object().name() == next->object().name()) ++CurrentWayPointIndex;
  }
  if (CurrentWayPointIndex >= MaxWPIndex && Current_Lap < Max_Laps &&
      Constants::Current_Mode != ModeNumber::Stunt) {
    CurrentWayPointIndex = 0;
    Current_Lap += 1.0f;
  }
}

Routine BikePosManager::checkDirection() {
  for (;;) {
    co_await waitSeconds(1.0f);
    // Without laps or a route there is nothing to judge, and the routine ends until the next
    // onEnable.
    if (Max_Laps == 0.0f && Waypoints.empty()) co_return;
    updateDirectionAndCompletion();
  }
}

void BikePosManager::updateDirectionAndCompletion() {
  // With no point after the current one, WrongDirection keeps its last value.
  if (CurrentWayPointIndex + 1 < MaxWPIndex) {
    const Node& rider = *Player_Transform;
    const Vec3 toNext =
        Waypoints[static_cast<size_t>(CurrentWayPointIndex + 1)]->position() - rider.position();
    WrongDirection = angle(rider.forward(), toNext) > 130.0f;
  }
  // With 2 laps and 10 points, this turns true on Current_Lap 1 once the index reaches 7 (above 10
  // - 4).
  CanComplete = Max_Laps == 0.5f || Current_Lap >= Max_Laps ||
                (Current_Lap == Max_Laps - 1.0f && CurrentWayPointIndex > MaxWPIndex - 4);
}

}  // namespace dg
