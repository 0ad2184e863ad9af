#include "riding/ObjectExploder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr std::string_view kDrumTag = "Drum";

int liveDrums(const ScatteredPieces& group) {
  return static_cast<int>(group.object().getComponentsInChildren<Rigidbody>().size());
}

}  // namespace

void ObjectExploder::onTriggerEnter(Collider& other) {
  // A hidden group has scattered already.
  if (!other.compareTag(Constants::PlayerTag) || !object().compareTag(kDrumTag) || !Drums ||
      !object().activeInHierarchy()) {
    return;
  }
  const Rigidbody* bike = other.attachedRigidbody();
  const Vec3 bikeVelocity = bike ? bike->velocity() : Vec3();
  // Hidden first: the standing drums are gone the moment the loose ones appear.
  object().setActive(false);
  SceneObject& group = scene().instantiate(Drums, node().position(), node().rotation());
  const ScatteredPieces& fresh = group.addComponent<ScatteredPieces>();
  makeRoomFor(fresh);
  push(group, bikeVelocity);
}

// Removes the oldest scattered groups until the fresh group's drums fit under the cap.
void ObjectExploder::makeRoomFor(const ScatteredPieces& fresh) {
  const int pieces = liveDrums(fresh);
  std::vector<ScatteredPieces*> groups;
  int live = 0;
  for (ScatteredPieces* g : scene().findObjectsOfType<ScatteredPieces>()) {
    if (g == &fresh || g->object().destroyPending()) continue;
    groups.push_back(g);
    live += liveDrums(*g);
  }
  std::sort(groups.begin(), groups.end(),
            [](const ScatteredPieces* a, const ScatteredPieces* b) { return a->age() > b->age(); });
  for (ScatteredPieces* oldest : groups) {
    if (live + pieces <= kMaxLivePieces) break;
    live -= liveDrums(*oldest);
    oldest->object().destroy();
  }
}

// Each drum goes on with most of the bike's motion, flies out from the group's middle and a
// little up, and tumbles about a sideways axis as fast as it would roll at that speed.
void ObjectExploder::push(SceneObject& group, const Vec3& bikeVelocity) {
  const Vec3 middle = group.node().position();
  for (Rigidbody* drum : group.getComponentsInChildren<Rigidbody>()) {
    Vec3 out = drum->node().position() - middle;
    out.y = 0.0f;
    out = out.magnitude() > 0.01f ? out.normalized() : group.node().forward();
    const Vec3 velocity = bikeVelocity * kCarry + out * kSpread + Vec3::up() * kLift;
    drum->setVelocity(velocity);
    drum->setAngularVelocity(cross(Vec3::up(), velocity) * 2.0f);
  }
}

void ScatteredPieces::update() {
  age_ += time().deltaTime();
  if (age_ >= kLifetime) object().destroy();
}

}  // namespace dg
