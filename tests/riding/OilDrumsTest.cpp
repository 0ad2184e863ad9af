/*
 * Checks that a group of standing drums is swapped for loose rigid bodies when the player's bike
 * enters it, and that nothing else sets it off. Some tests ride the bike into the group; the
 * others hand the bike's box collider straight to the group's trigger callback, which fixes the
 * place and moment of the hit. The scattered groups are then found by searching the scene, and
 * their bodies are measured for position, speed, rest and number. The bike is built and settled
 * before each test, because the drums take their push from its velocity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RidingFixture.h"
#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/OilDrums.h"
#include "content/parts/Palette.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/ObjectExploder.h"
#include "support/ExpectNear.h"

namespace dg::testing {
namespace {

class OilDrumsTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
  }

  // Builds a standing group, then places it, so `at` and `yaw` move the whole group. The palette
  // is static and is created once for all the tests.
  SceneObject& drums(const Vec3& at, int count, float yaw = 0.0f) {
    static const Palette palette = Palette::create();
    SceneObject& group = OilDrums::standing(scene(), scene().createObject("Map").node(),
                                            "DrumGroup", count, {palette.drumRed, palette.drumRim});
    group.node().setPositionAndRotation(at, Quat::euler(0.0f, yaw, 0.0f));
    return group;
  }
  // The collider that stands for the player in the direct trigger calls.
  Collider& chassis() { return *bike().object().getComponent<BoxCollider>(); }
  std::vector<ScatteredPieces*> scattered() { return scene().findObjectsOfType<ScatteredPieces>(); }
  // Counts bodies across all scattered groups in the scene, not just the latest one, which is what
  // a cap on live pieces has to be measured against.
  int looseDrums() {
    int n = 0;
    for (ScatteredPieces* group : scattered()) {
      n += static_cast<int>(group->object().getComponentsInChildren<Rigidbody>().size());
    }
    return n;
  }
  // Rides straight on at full throttle until the standing group is gone (or time runs out),
  // then lets go of the throttle; the bike's velocity at the hit.
  Vec3 rideInto(SceneObject& group, float seconds) {
    bike().accelFwd = 1.0f;
    launch(40.0f);
    Vec3 atHit;
    for (float t = 0.0f; t < seconds && group.activeSelf(); t += 0.02f) {
      // Read before each step, so when the loop ends it holds the speed from just before the step
      // that hid the group, not the speed after the collision. At 40 / 2.7, about 14.8 m/s, a
      // group 15 m ahead is reached in about a second.
      atHit = body().velocity();
      runFor(0.02f);
    }
    bike().accelFwd = 0.0f;
    return atHit;
  }
};

TEST_F(OilDrumsTest, RidingIntoAGroupScattersItsDrumsAsMovingBodies) {
  SceneObject& group = drums({0.0f, 0.0f, 15.0f}, 4);
  const Vec3 bikeVelocity = rideInto(group, 3.0f);
  ASSERT_FALSE(group.activeSelf()) << "the bike reached the drums";
  ASSERT_GT(bikeVelocity.z, 5.0f);
  ASSERT_EQ(scattered().size(), 1u);
  SceneObject& loose = scattered().front()->object();
  expectNear(loose.node().position(), group.node().position(), 1e-4f);
  const std::vector<Rigidbody*> bodies = loose.getComponentsInChildren<Rigidbody>();
  ASSERT_EQ(bodies.size(), 4u);
  std::vector<Vec3> start;
  for (Rigidbody* drum : bodies) {
    EXPECT_LT((drum->position() - group.node().position()).magnitude(), 1.5f)
        << "a drum starts where the group stood";
    // The least forward speed a drum may have: the bike's speed times kCarry, less the full
    // kSpread in case the scatter works against it.
    EXPECT_GT(drum->velocity().z, bikeVelocity.z * ObjectExploder::kCarry - ObjectExploder::kSpread)
        << "pushed on with the bike";
    EXPECT_GT(drum->velocity().y, 0.0f) << "thrown up";
    start.push_back(drum->position());
  }
  runFor(1.0f);
  for (size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_GT((bodies[i]->position() - start[i]).magnitude(), 1.0f) << "drum " << i << " flew";
  }
}

// On a triangle-mesh ground, as the open map's: the drums roll out, stop and go to sleep.
TEST_F(OilDrumsTest, LooseDrumsComeToRestOnTheGroundAndSleep) {
  constexpr float kTop = 5.0f;
  MeshBuilder platform;
  // The box is 1 m thick and centred at kTop - 0.5, so its upper face lies exactly at kTop. It
  // stands 300 m to the side, out of the bike's way.
  platform.append(shapes::box({40.0f, 1.0f, 40.0f}),
                  Mat4::translation({300.0f, kTop - 0.5f, 0.0f}));
  scene().createObject("Platform").addComponent<MeshCollider>(platform.build("Platform"));
  SceneObject& group = drums({300.0f, kTop, -10.0f}, 4);
  // The bike stays far from the platform. Only its velocity matters, and it must be set before the
  // trigger call that reads it.
  body().setVelocity({0.0f, 0.0f, 10.0f});  // the bike's motion the drums take on
  group.getComponent<ObjectExploder>()->onTriggerEnter(chassis());
  ASSERT_EQ(scattered().size(), 1u);
  const std::vector<Rigidbody*> bodies =
      scattered().front()->object().getComponentsInChildren<Rigidbody>();
  runFor(15.0f);
  for (Rigidbody* drum : bodies) {
    EXPECT_TRUE(drum->isSleeping()) << drum->object().name();
    // The group stood at z = -10, so resting beyond -8 means about 2 m of travel along +Z.
    EXPECT_GT(drum->position().z, -8.0f) << "it rolled on the way the bike went";
    // A drum may come to rest lying, with its centre kRadius above the ground, or upright, with it
    // at half of kHeight. The two limits admit both, with 0.1 m to spare.
    EXPECT_GT(drum->position().y, kTop + OilDrums::kRadius - 0.1f) << "on the ground";
    EXPECT_LT(drum->position().y, kTop + OilDrums::kHeight * 0.5f + 0.1f) << "on the ground";
  }
}

TEST_F(OilDrumsTest, TheLooseDrumsAppearInTheGroupsPlaceAndTurn) {
  SceneObject& group = drums({6.0f, 0.0f, -4.0f}, 3, 30.0f);
  group.getComponent<ObjectExploder>()->onTriggerEnter(chassis());
  ASSERT_EQ(scattered().size(), 1u);
  const Node& loose = scattered().front()->node();
  expectNear(loose.position(), group.node().position(), 1e-4f);
  EXPECT_NEAR(angle(loose.rotation(), group.node().rotation()), 0.0f, 0.01f);
  const std::vector<Rigidbody*> bodies = loose.object().getComponentsInChildren<Rigidbody>();
  ASSERT_EQ(bodies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Body i is compared with spot i carried through the group's transform. An unturned layout
    // would miss by far more than 1 mm at 30 degrees, and so would bodies returned in another
    // order.
    expectNear(bodies[static_cast<size_t>(i)]->node().position(),
               group.node().transformPoint(OilDrums::spot(i, 3)), 1e-3f);
  }
}

TEST_F(OilDrumsTest, ATyreOrAnythingButThePlayerScattersNothing) {
  SceneObject& tyres = drums({6.0f, 0.0f, 0.0f}, 3);
  // Here the bike's own collider is used, so the group's tag is the only thing that can stop the
  // scatter. The second half swaps this round, with a normal group and a collider that isn't the
  // player's.
  tyres.setTag("Tyre");
  tyres.getComponent<ObjectExploder>()->onTriggerEnter(chassis());
  EXPECT_TRUE(tyres.activeSelf());
  SceneObject& group = drums({-6.0f, 0.0f, 0.0f}, 3);
  Collider& stranger = volume("Untagged");
  group.getComponent<ObjectExploder>()->onTriggerEnter(stranger);
  EXPECT_TRUE(group.activeSelf());
  EXPECT_TRUE(scattered().empty());
}

TEST_F(OilDrumsTest, AScatteredGroupScattersOnceAndTheLooseDrumsStayUnderTheCap) {
  SceneObject& first = drums({0.0f, 0.0f, 15.0f}, 4);
  rideInto(first, 3.0f);
  ASSERT_EQ(looseDrums(), 4);
  // The group is already hidden, and calling its trigger again must not produce a second set of
  // drums.
  first.getComponent<ObjectExploder>()->onTriggerEnter(chassis());
  runFor(2.0f);  // the bike rides on through the loose drums
  EXPECT_EQ(looseDrums(), 4) << "neither the hidden group nor the loose drums scatter again";
  std::vector<SceneObject*> groups;
  // Ten groups of 4 offer 40 more drums within one second. The count is checked after each group,
  // so even a brief excess fails, and the equality after the loop shows that the cap was actually
  // reached.
  for (int i = 0; i < 10; ++i) {
    SceneObject& group = drums({20.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f}, 4);
    group.getComponent<ObjectExploder>()->onTriggerEnter(chassis());
    runFor(0.1f);
    EXPECT_LE(looseDrums(), ObjectExploder::kMaxLivePieces) << "after group " << i;
    groups.push_back(&group);
  }
  EXPECT_EQ(looseDrums(), ObjectExploder::kMaxLivePieces);
  // The last group was scattered 0.1 s before this wait began, so by its end even the youngest
  // drums are older than kLifetime.
  runFor(ScatteredPieces::kLifetime);
  EXPECT_EQ(looseDrums(), 0) << "every scattered group goes away in time";
}

}  // namespace
}  // namespace dg::testing
