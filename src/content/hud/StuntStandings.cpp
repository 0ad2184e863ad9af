#include "content/hud/StuntStandings.h"

#include <string>

#include "levelrun/GameManager.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr const char* kPlaceCaption = "POSITION";
constexpr const char* kCheckpointCaption = "CHECKPOINT";

// The checkpoint holder of the stunt level being ridden, or null outside a stunt ride.
const SceneObject* stuntCourse() {
  if (Constants::Current_Mode != ModeNumber::Stunt) return nullptr;
  const GameManager* manager = GameManager::Instance.get();
  if (!manager) return nullptr;
  const int index = Constants::Current_Level - 1;
  if (index < 0 || index >= static_cast<int>(manager->StuntCheckPoints.size())) return nullptr;
  return manager->StuntCheckPoints[static_cast<size_t>(index)].get();
}

}  // namespace

int StuntStandings::passed(const Node& checkpoints) {
  const int count = checkpoints.childCount();
  for (int i = 0; i < count; ++i) {
    if (checkpoints.child(i).object().activeSelf()) return i;
  }
  return count;
}

void StuntStandings::lateUpdate() {
  const SceneObject* course = stuntCourse();
  show(course != nullptr);
  if (!course || !place) return;
  const Node& checkpoints = course->node();
  place->text =
      std::to_string(passed(checkpoints)) + "/" + std::to_string(checkpoints.childCount());
}

void StuntStandings::show(bool stunt) {
  if (stunt == stuntShown_) return;
  stuntShown_ = stunt;
  if (placeCaption) placeCaption->text = stunt ? kCheckpointCaption : kPlaceCaption;
  if (lapRow) lapRow->setActive(!stunt);
  // The standings write the place again when the box is back to a race.
  if (!stunt && place) place->text.clear();
}

}  // namespace dg
