/*
 * Drives a distance marker whose height and label follow the bike each frame. Both ways of
 * reaching it only switch the object off; onDisable then reveals the next marker and restores the
 * height.
 */
#include "levelrun/CheckPointScript.h"

#include <cmath>

#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Distance at which a marker has sunk to its full height, per track.
float sinkDistance() {
  const GameManager* manager = GameManager::Instance.get();
  const bool trackOne =
      manager && manager->LevelManager && manager->LevelManager->CurrentLevel_OBJ.TrackNo == 1;
  // Without a manager or level manager the marker falls back to 100.
  return trackOne ? 90.0f : 100.0f;
}

}  // namespace

std::string CheckPointScript::yardsText(float distance) {
  return std::to_string(static_cast<long long>(std::round(distance))) + " YARDS";
}

void CheckPointScript::start() {
  maxheight = node().localPosition().y;
}

void CheckPointScript::update() {
  Node* parent = node().parent();
  // Measured from the parent, because the marker itself moves up and down and would distort its
  // own distance.
  const Vec3 anchor = parent ? parent->position() : node().position();
  currentdistance = distance(anchor, target->position());
  Vec3 p = node().position();
  // Not clamped: on track 1 with maxheight 10, a distance of 45 gives 5 and 180 gives 20.
  p.y = maxheight * currentdistance / sinkDistance();
  node().setPosition(p);
  if (DistanceDisplayer) DistanceDisplayer->text = yardsText(currentdistance);
  if (currentdistance < 1.0f) object().setActive(false);
}

void CheckPointScript::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::PlayerTag)) object().setActive(false);
}

void CheckPointScript::onDisable() {
  if (nextwaypoint) nextwaypoint->setActive(true);
  Vec3 p = node().localPosition();
  p.y = maxheight;
  node().setLocalPosition(p);
}

}  // namespace dg
