/*
 * Sets up the ground and one assembled player bike for the riding tests and keeps the bike's
 * record, through which the helpers reach the body and rider. build() has to run before any of
 * them, since the record is empty until then.
 */
#include "RidingFixture.h"

#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/GameData.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"

namespace dg::testing {

RidingFixture::RidingFixture() = default;

void RidingFixture::build(const BikeSpec& bikeData) {
  Scene::ConstructionScope building(scene());
  SceneObject& ground = scene().createObject("Ground");
  // The box is 1 m thick, so centring it at -0.5 puts the surface at y = 0. The bike is placed 0.1
  // above and drops onto its wheels while settling.
  ground.node().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<BoxCollider>(Vec3{2000.0f, 1.0f, 2000.0f});
  record_ = buildPlayerBike(scene(), nullptr, bikeData, data());
  // What the run controller does when a ride starts: the bike's sounds on, the body released.
  record_.BikeControllerScript_REF->BikeSoundParent->setActive(true);
  record_.RigidbodyPlayer_REF->setKinematic(false);
  record_.Player_Bike->node().setPosition({0.0f, 0.1f, 0.0f});
}

// Loaded on first use and then shared by every test in the program.
const GameData& RidingFixture::data() {
  static const GameData loaded = GameData::load();
  return loaded;
}

BikeSpec RidingFixture::firstBike() {
  return data().bikes.bikes.front();
}

BikeAnimation& RidingFixture::rider() {
  return *record_.MaleRider->getComponent<BikeAnimation>();
}

// Replaces the whole velocity, falling speed included.
void RidingFixture::launch(float gameSpeed) {
  body().setVelocity(record_.Player_Bike->node().forward() * (gameSpeed / 2.7f));
}

Collider& RidingFixture::volume(const std::string& tag, const std::string& name) {
  SceneObject& o = scene().createObject(name);
  o.setTag(tag);
  // Far below the ground, so the bike can't enter it by itself; tests pass the collider to
  // callbacks by hand.
  o.node().setPosition({0.0f, -50.0f, 0.0f});
  auto& box = o.addComponent<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
  box.setTrigger(true);
  return box;
}

}  // namespace dg::testing
