// The rider figures: the animator answers the game's parameters and triggers, its clips move
// the body, its limb chains pin hands to targets, the ragdoll falls as one body and lands, and
// the standing figure stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "ContentTestData.h"
#include "content/bike/BikeModelBuilder.h"
#include "content/rider/RiderAnimations.h"
#include "content/rider/RiderBuilder.h"
#include "content/rider/RiderLooks.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

// Pins the left hand to a node, as the rider behaviour does with the bike's grips.
class PinLeftHand : public Component {
 public:
  // The explicit constructor takes a live node by reference, and target_ keeps a Ref to it, so the
  // target is looked up again on each IK callback.
  explicit PinLeftHand(Node& target) : target_(target) {}
  // Reads the target's position afresh in each IK callback, so the hand follows a target that
  // moves. The Animator is used without a null check, so this component must be added to the
  // object that carries it.
  void onAnimatorIK(int) override {
    Animator* a = getComponent<Animator>();
    a->setIKPosition(IKGoal::LeftHand, target_->position());
    a->setIKPositionWeight(IKGoal::LeftHand, 1.0f);
  }

 private:
  Ref<Node> target_;
};

// Builds the catalogue's second bike with its riders for each test. The tests of this fixture
// drive the male rider's animator.
class RiderTest : public EngineFixture {
 protected:
  void SetUp() override {
    looks_ = RiderLooks::create(gameData().riders);
    // This bundle is a local passed by address, so the pointer holds only until SetUp returns,
    // while looks_ lives as long as the fixture.
    const BikeModelBuilder::Riders riders{gameData().riders, looks_};
    bike_ = BikeModelBuilder::build(scene(), nullptr, gameData().bikes.bikes[1], gameData().bikes,
                                    &riders);
  }
  Animator& animator() { return *bike_.male.animator; }
  // The speed stays set after the two steps, so a trick that ends later finds the rider still
  // moving and goes back to Ride, not Idle.
  void riding() {
    animator().setFloat("speed", 40.0f);
    step(2);
  }

  RiderLooks looks_;
  BuiltBike bike_;
};

TEST_F(RiderTest, StandsIdleAndRidesBySpeed) {
  step(2);
  EXPECT_EQ(animator().currentState(), "Idle");
  riding();
  EXPECT_EQ(animator().currentState(), "Ride");
}

TEST_F(RiderTest, LeansWithTheSteering) {
  riding();
  animator().setFloat("right", -1.0f);
  step(2);
  EXPECT_EQ(animator().currentState(), "LeanLeft");
  // Centring the steering first makes the right lean start from Ride, so both leans and the way
  // back are checked.
  animator().setFloat("right", 0.0f);
  step(2);
  EXPECT_EQ(animator().currentState(), "Ride");
  animator().setFloat("right", 1.0f);
  step(2);
  EXPECT_EQ(animator().currentState(), "LeanRight");
}

TEST_F(RiderTest, TricksPlayOnceAndReturnToRiding) {
  // Each name serves twice, as the trigger to fire and as the state expected to play.
  for (const char* trick : {"Stunt1", "Stunt2", "Stunt3", "Flip", "Flip2"}) {
    riding();
    animator().setTrigger(trick);
    step(2);
    EXPECT_EQ(animator().currentState(), trick);
    // Stunts and flips get the same wait, the flip's length plus 0.2 s to return. A trick still
    // playing by then fails the next check.
    runFor(RiderAnimations::kFlipLength + 0.2f);
    EXPECT_EQ(animator().currentState(), "Ride") << trick;
  }
}

TEST_F(RiderTest, TheFinishCelebrationStays) {
  riding();
  animator().setTrigger("GameEnd");
  runFor(3.0f);
  EXPECT_EQ(animator().currentState(), "GameEnd");
}

TEST_F(RiderTest, SupermanLiftsTheHips) {
  riding();
  // The rest height is taken in the riding pose, before the trigger, and in local space, so
  // movement of the parent does not count as lift.
  const float rest = bike_.male.bones.hips->localPosition().y;
  animator().setTrigger("Stunt1");
  // Halfway through the clip the hips should be up; waiting for its end would measure the riding
  // pose again.
  runFor(RiderAnimations::kStuntLength * 0.5f);
  EXPECT_GT(bike_.male.bones.hips->localPosition().y, rest + 0.2f);
}

TEST_F(RiderTest, LimbChainsPinAHandToItsTarget) {
  riding();
  SceneObject& target = scene().createObject("Target", bike_.bikeSteer.get());
  // The target sits off the grip by 0.05 up and 0.04 back, about 0.064 in all. That is over six
  // times the tolerance below, so a hand left on the grip fails.
  target.node().setPosition(bike_.leftHand->position() + Vec3(0.0f, 0.05f, -0.04f));
  bike_.male.root->addComponent<PinLeftHand>(target.node());
  step(2);
  EXPECT_LT(distance(bike_.male.bones.limbs[RiderSkeleton::LeftArm].end->position(),
                     target.node().position()),
            0.01f);
}

TEST_F(RiderTest, StandingFigureStandsWithArmsRaised) {
  SceneObject& stand = scene().createObject("Stand");
  // The last argument picks the rider, and the helmet count below reads the same index 1; change
  // both together.
  const BuiltRider figure = RiderBuilder::standing(scene(), stand.node(), {}, Quat::identity(),
                                                   gameData().riders, looks_, 1);
  const Vec3 head = figure.bones.head->position();
  // The stand is never moved from where it was created, so the feet are measured in world height:
  // between 0.02 and 0.08.
  for (int foot : {RiderSkeleton::LeftLeg, RiderSkeleton::RightLeg}) {
    EXPECT_NEAR(figure.bones.limbs[static_cast<size_t>(foot)].end->position().y, 0.05f, 0.03f);
  }
  for (int hand : {RiderSkeleton::LeftArm, RiderSkeleton::RightArm}) {
    EXPECT_GT(figure.bones.limbs[static_cast<size_t>(hand)].end->position().y, head.y);
  }
  EXPECT_FALSE(figure.animator);
  EXPECT_EQ(figure.helmetHolder->childCount(),
            static_cast<int>(gameData().riders.riders[1].helmets.size()));
}

// Thrown off the bike: detached, body simulated, colliders on. The figure falls clear of its
// bike (no part of it starts inside the chassis) as one body, and lands. Every bike, both riders.
class RagdollTest : public EngineFixture,
                    public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RagdollTest, FallsClearOfTheBikeAndLands) {
  const auto [bikeIndex, riderIndex] = GetParam();
  const RiderLooks looks = RiderLooks::create(gameData().riders);
  const BikeModelBuilder::Riders riders{gameData().riders, looks};
  BuiltBike bike = BikeModelBuilder::build(scene(), nullptr,
                                           gameData().bikes.bikes[static_cast<size_t>(bikeIndex)],
                                           gameData().bikes, &riders);
  SceneObject& ground = scene().createObject("Ground");
  // One unit thick and centred at -0.5, the ground has its top at y 0, which the height limits at
  // the end rely on.
  ground.addComponent<BoxCollider>(Vec3(50.0f, 1.0f, 50.0f), Vec3(0.0f, -0.5f, 0.0f));
  const BuiltRider& rider = riderIndex == 0 ? bike.male : bike.female;
  // Either rider may be the one under test, so it is switched on here whatever state the builder
  // left it in.
  rider.root->setActive(true);
  rider.root->node().setParent(nullptr);
  rider.ragdollBody->setKinematic(false);
  for (const Ref<Collider>& c : rider.ragdollColliders) c->setEnabled(true);
  // The peak is tracked from the release height through every frame, because a rider kicked up and
  // fallen back would look fine at the end.
  float highest = rider.root->node().position().y;
  for (int frame = 0; frame < 200; ++frame) {
    step();
    highest = std::max(highest, rider.root->node().position().y);
  }
  EXPECT_LT(highest, 1.5f) << "the rider was thrown up by its own bike";
  const float y = rider.root->node().position().y;
  // The lower limit catches a body that sank through the ground, the upper one a body that never
  // came down.
  EXPECT_GT(y, -0.2f);
  EXPECT_LT(y, 1.2f);
  EXPECT_LT(rider.ragdollBody->velocity().magnitude(), 0.5f);
}

// Five bikes by two riders give ten cases. Range leaves out its end, so the indices are 0 to 4,
// and a sixth bike would need a wider range to be covered.
INSTANTIATE_TEST_SUITE_P(BikesAndRiders, RagdollTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           // The pair (2, 1) becomes "Bike2Female". Test names must be unique and
                           // hold no punctuation, so the parts are simply joined.
                           return "Bike" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Female" : "Male");
                         });

}  // namespace
}  // namespace dg::testing
