#include "RidingFixture.h"

#include "content/bike/PlayerBikeAssembly.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"

namespace dg::testing {

RidingFixture::RidingFixture() = default;

void RidingFixture::build(const BikeSpec& spec) {
  Scene::ConstructionScope building(scene());
  SceneObject& ground = scene().createObject("Ground");
  ground.node().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<BoxCollider>(Vec3{2000.0f, 1.0f, 2000.0f});
  BikeSpec named = spec;
  if (named.name.empty()) named.name = "Test Bike";
  if (named.wheels.Weight == BikeSpec::WheelSetting{}.Weight) named.wheels.Weight = 15.0f;
  const std::vector<BikeCatalog::Surface> surfaces = {{"Untagged", false, Color::gray()}};
  record_ = buildPlayerBike(scene(), nullptr, named, surfaces);
  record_.Player_Bike->node().setPosition({0.0f, named.wheels.Radius + 0.15f, 0.0f});
}

BikeAnimation& RidingFixture::rider() {
  return *record_.MaleRider->getComponent<BikeAnimation>();
}

void RidingFixture::launch(float gameSpeed) {
  body().setVelocity(record_.Player_Bike->node().forward() * (gameSpeed / 2.7f));
}

Collider& RidingFixture::volume(const std::string& tag, const std::string& name) {
  SceneObject& o = scene().createObject(name);
  o.setTag(tag);
  o.node().setPosition({0.0f, -50.0f, 0.0f});
  auto& box = o.addComponent<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
  box.setTrigger(true);
  return box;
}

}  // namespace dg::testing
