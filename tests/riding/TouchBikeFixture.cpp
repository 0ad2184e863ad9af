/*
 * Builds the touch-input bike on tagged ground and keeps pointers to its controller, control
 * record, buttons and body. They are null until build() has run, so it must come first.
 */
#include "TouchBikeFixture.h"

#include "content/bike/BikeModelBuilder.h"
#include "content/bike/TouchBikeAssembly.h"
#include "content/data/GameData.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeController.h"
#include "riding/BikeKeyboardInput.h"
#include "riding/MobileInput.h"
#include "riding/controlHub.h"

namespace dg::testing {

namespace {

// Loaded once and shared by all tests that use this fixture.
const GameData& data() {
  static const GameData loaded = GameData::load();
  return loaded;
}

}  // namespace

void TouchBikeFixture::build(float groundEnd) {
  Scene::ConstructionScope building(scene());
  constexpr float kFar = 1000.0f;
  SceneObject& ground = scene().createObject("Ground");
  ground.setTag("Ground");
  // The box always starts at z = -1000 and ends at groundEnd. With groundEnd = 5 it is 1005 long
  // and centred at -497.5, which covers -1000 to 5.
  ground.node().setPosition({0.0f, -0.5f, (groundEnd - kFar) * 0.5f});
  ground.addComponent<BoxCollider>(Vec3{2.0f * kFar, 1.0f, groundEnd + kFar});
  const BikeSpec& firstBike = data().bikes.bikes.front();
  const BuiltBike model =
      BikeModelBuilder::build(scene(), nullptr, firstBike, data().bikes, nullptr);
  const TouchBike made = TouchBikeAssembly::build(scene(), firstBike, data().bikes, model);
  bike_ = made.controller.get();
  hub_ = made.hub.get();
  touch_ = made.touch.get();
  body_ = model.body.get();
  // The cases write the controls themselves, or press the riding buttons.
  made.keyboard->setEnabled(false);
  // Only the keyboard is silenced, so it can't overwrite what a test puts in the control record.
  made.touch->setEnabled(true);
  model.root->setActive(true);
  body_->setKinematic(false);
  model.root->node().setPosition({0.0f, 0.05f, 0.0f});
}

// Divides by 3.6 for metres per second: 36 km/h gives 10 m/s along the bike's heading.
void TouchBikeFixture::launch(float kmh) {
  body().setVelocity(bike().node().forward() * (kmh / 3.6f));
}

WheelCollider& TouchBikeFixture::front() const {
  return *bike_->coll_frontWheel;
}

WheelCollider& TouchBikeFixture::rear() const {
  return *bike_->coll_rearWheel;
}

}  // namespace dg::testing
