// The player bikes: the node layout the bike's behaviours and the camera rig expect, riders
// seated with hands and feet on the grips and pegs, helmets in the pose the game puts them in,
// and five bikes that look different.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ContentTestData.h"
#include "content/bike/BikeModelBuilder.h"
#include "content/rider/RiderHelmets.h"
#include "content/rider/RiderLooks.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

// Each test runs once for every bike index given at the instantiation below. SetUp builds that
// bike afresh in the fixture's scene, so a test may change its bike without affecting the next
// test.
class BikeModelTest : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The looks are made before the Riders bundle because the bundle is built from them. They are
    // a member, while the bundle is a local whose address is handed to build.
    looks_ = RiderLooks::create(gameData().riders);
    const BikeModelBuilder::Riders riders{gameData().riders, looks_};
    bike_ = BikeModelBuilder::build(scene(), nullptr, bikeData(), gameData().bikes, &riders);
  }
  const BikeSpec& bikeData() const {
    // operator[] does not check the range, so the test parameters must stay below the number of
    // bikes in the data.
    return gameData().bikes.bikes[static_cast<size_t>(GetParam())];
  }

  RiderLooks looks_;
  BuiltBike bike_;
};

TEST_P(BikeModelTest, NodesAreLaidOutAsTheControllerExpects) {
  const Node& root = bike_.root->node();
  EXPECT_EQ(bike_.root->tag(), "Player");
  EXPECT_EQ(root.child(0).object().name(), "MainBody");
  // ASSERT stops the test here, because child(2) below needs a third child.
  ASSERT_GE(root.childCount(), 3);
  const Node& views = root.child(2);
  EXPECT_EQ(views.object().name(), "CameraViews");
  EXPECT_EQ(views.childCount(), 3);
  EXPECT_EQ(bike_.cameraViews.size(), 3u);
  EXPECT_EQ(bike_.bikeSteer->parent(), bike_.mainBody.get());
  EXPECT_EQ(bike_.wheelFront->parent(), bike_.axleFront.get());
  EXPECT_EQ(bike_.wheelBack->parent(), bike_.axleBack.get());
  EXPECT_TRUE(bike_.axleBack->isChildOf(*bike_.mainBody));
  EXPECT_EQ(bike_.soundParent->name(), "BikeSoundParent");
  EXPECT_FALSE(bike_.soundParent->activeSelf());
  ASSERT_EQ(bike_.brakeLights.size(), 1u);
  EXPECT_EQ(bike_.brakeLights[0]->intensity, 0.0f);
  EXPECT_TRUE(bike_.body->isKinematic());
  EXPECT_FALSE(bike_.chassis->isTrigger());
  EXPECT_FALSE(bike_.flipAnimator->enabled());
  EXPECT_FALSE(bike_.gameEndAnimator->object().activeSelf());
  EXPECT_TRUE(bike_.wheelDust);
}

TEST_P(BikeModelTest, WheelsStandOnTheGroundAWheelbaseApart) {
  const float radius = bikeData().wheels.Radius;
  for (const Ref<Node>& w : {bike_.wheelFront, bike_.wheelBack}) {
    // A wheel just touching y = 0 has its centre at radius. The centre must lie strictly between
    // that and radius plus wheels.Distance: with 0.3 and 0.2, for example, 0.4 passes while 0.3
    // and 0.5 fail.
    EXPECT_GT(w->position().y, radius);
    EXPECT_LT(w->position().y, radius + bikeData().wheels.Distance);
  }
  EXPECT_NEAR(distance(bike_.wheelFront->position(), bike_.wheelBack->position()),
              bikeData().look.wheelbase, 1e-3f);
  // distance has no sign, so this check is what puts the front wheel ahead along +z.
  EXPECT_GT(bike_.wheelFront->position().z, bike_.wheelBack->position().z);
}

TEST_P(BikeModelTest, RidersHoldTheGripsAndStandOnThePegs) {
  for (const BuiltRider* rider : {&bike_.male, &bike_.female}) {
    // The order must match bones.limbs: index 0 is the left hand, 1 the right hand, 2 the left
    // foot and 3 the right foot.
    const Node* targets[4] = {bike_.leftHand.get(), bike_.rightHand.get(), bike_.leftFoot.get(),
                              bike_.rightFoot.get()};
    for (int limb = 0; limb < 4; ++limb) {
      const Node& end = *rider->bones.limbs[static_cast<size_t>(limb)].end;
      EXPECT_LT(distance(end.position(), targets[limb]->position()), 0.02f)
          << rider->root->name() << " limb " << limb;
    }
    EXPECT_EQ(rider->root->node().parent(), bike_.mainBody.get());
    EXPECT_TRUE(rider->ragdollBody->isKinematic());
    for (const Ref<Collider>& c : rider->ragdollColliders) EXPECT_FALSE(c->enabled());
    // The && tests the pointer before ikPass is read, and ASSERT leaves the test before the next
    // line would use a null animator.
    ASSERT_TRUE(rider->animator && rider->animator->ikPass);
    EXPECT_EQ(rider->animator->ikChains[static_cast<size_t>(IKGoal::LeftHand)].end.get(),
              rider->bones.limbs[RiderSkeleton::LeftArm].end.get());
  }
  EXPECT_TRUE(bike_.male.root->activeSelf());
  EXPECT_FALSE(bike_.female.root->activeSelf());
}

TEST_P(BikeModelTest, HelmetsRestInTheGamesPoseOnTheHead) {
  const size_t helmets = gameData().riders.riders[0].helmets.size();
  for (const BuiltRider* rider : {&bike_.male, &bike_.female}) {
    ASSERT_EQ(static_cast<size_t>(rider->helmetHolder->childCount()), helmets);
    ASSERT_EQ(static_cast<size_t>(rider->dummyHelmetHolder->childCount()), helmets);
    EXPECT_EQ(rider->helmetHolder->parent(), rider->bones.head.get());
    EXPECT_EQ(rider->helmetHolder->localPosition(), Vec3());
    for (int i = 0; i < rider->helmetHolder->childCount(); ++i) {
      const Node& h = rider->helmetHolder->child(i);
      EXPECT_NEAR(angle(h.localRotation(), Quat::euler(RiderHelmets::kRestPitch, 0, 0)), 0.0f,
                  0.1f);
      // Helmet 0 is the one showing on a newly built bike; the others wait inactive.
      EXPECT_EQ(h.object().activeSelf(), i == 0);
    }
  }
}

// The game's own dressing step works on the built bike: the chosen rider and helmet show.
TEST_P(BikeModelTest, TheGameDressesTheBuiltBike) {
  PlayerPrefsManager_Script& profile = startProfile();
  // The choice is stored before SetRider_Func is called, and the helmet is unlocked before it is
  // selected. Indexes count from 0: rider 1 is the female and helmet 3 her fourth.
  profile.SetCurrentRider_Func(1);
  profile.SetHelmetUnlocked_Func(1, 3);
  profile.SetCurrentHelmet_Func(1, 3);
  PlayerBikes_Class record;
  bike_.fillRecord(record);
  record.SetRider_Func();
  EXPECT_FALSE(bike_.male.root->activeSelf());
  EXPECT_TRUE(bike_.female.root->activeSelf());
  EXPECT_TRUE(bike_.female.helmets[3]->activeSelf());
  // Helmet 0 was showing after the build, so this proves that the old helmet was put away as well.
  EXPECT_FALSE(bike_.female.helmets[0]->activeSelf());
  EXPECT_EQ(record.Adon_Mat, bike_.addOnMaterial);
  EXPECT_EQ(record.GameEndAnim.get(), bike_.gameEndAnimator.get());
}

INSTANTIATE_TEST_SUITE_P(Bikes, BikeModelTest, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "Bike" + std::to_string(info.param); });

TEST(BikeLooksTest, FiveBikesLookDifferent) {
  Engine engine;
  std::set<std::vector<uint8_t>> liveries;
  std::set<int> shapes;
  for (const BikeSpec& bikeData : gameData().bikes.bikes) {
    const BuiltBike bike = BikeModelBuilder::build(engine.scenes().activeScene(), nullptr, bikeData,
                                                   gameData().bikes, nullptr);
    // The set keeps a copy of the pixels and drops duplicates, so five entries at the end mean
    // that no two liveries are equal.
    liveries.insert(bike.liveryMaterial->mainTexture->pixels());
    // Rounding to whole hundredths makes tiny differences vanish: 1.316 and 1.324 both become 132
    // and would count as one shape.
    shapes.insert(static_cast<int>(std::lround(bikeData.look.wheelbase * 100.0f)));
    EXPECT_EQ(bike.liveryTextures.size(), 5u);
    EXPECT_EQ(bike.tyreTextures.size(), 5u);
  }
  EXPECT_EQ(liveries.size(), 5u);
  EXPECT_EQ(shapes.size(), 5u);
}

}  // namespace
}  // namespace dg::testing
