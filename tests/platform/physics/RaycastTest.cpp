/*
 * Casts rays and overlaps a sphere against small scenes and checks which collider, object, body,
 * point, normal or triangle comes back. A collider just added or switched back on is found without
 * a step, while a static one that was moved is found at its new place only after the next step.
 * That decides where the tests step between a change and a cast.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace dg::testing {
namespace {

class RaycastTest : public PhysicsFixture {};

TEST_F(RaycastTest, ReportsTheNearestColliderWithItsTagPointAndNormal) {
  ground().setTag("street");
  SceneObject& wall = scene().createObject("Wall");
  wall.setTag("Wall");
  wall.node().setPosition({0, 1, 5});
  wall.addComponent<BoxCollider>(Vec3{4, 2, 1});
  SceneObject& far = scene().createObject("FarWall");
  far.node().setPosition({0, 1, 9});
  far.addComponent<BoxCollider>(Vec3{4, 2, 1});

  // The direction has length 2, yet the distance is in world units: the wall is centred at z = 5
  // and 1 deep, so its near face is at 5 - 0.5 = 4.5.
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({0, 1, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.object, &wall);
  EXPECT_EQ(hit.collider->tag(), "Wall");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  ASSERT_TRUE(world().raycast({0, 1, 0}, Vec3::down(), hit, 5.0f));
  EXPECT_TRUE(hit.collider->compareTag("street"));
  EXPECT_FALSE(world().raycast({0, 1, 0}, {0, 0, 1}, hit, 4.0f));  // too short
  EXPECT_FALSE(world().raycast({0, 1, 0}, Vec3::up(), hit));
}

TEST_F(RaycastTest, FiltersBodiesTriggersAndLayers) {
  ground();
  SceneObject& bike = box("Bike", {0, 2, 0});
  SceneObject& zone = triggerBox("Zone", {0, 5, 0}, {2, 2, 2});
  SceneObject& ignored = box("OnLayer", {0, 8, 0});
  ignored.setLayer(3);
  for (SceneObject* o : {&bike, &ignored}) o->getComponent<Rigidbody>()->setKinematic(true);
  RaycastHit hit;
  // Going down from y = 20 the ray meets the tops of OnLayer at 8.5, Zone at 6, Bike at 2.5 and
  // the ground at 0; each query below leaves some of them out.
  const Vec3 above{0, 20, 0};

  ASSERT_TRUE(world().raycast(above, Vec3::down(), hit));
  EXPECT_EQ(hit.object, &ignored);
  QueryOptions notLayer3;
  notLayer3.layerMask = ~(1u << 3);
  ASSERT_TRUE(world().raycast(above, Vec3::down(), hit, 100, notLayer3));
  EXPECT_EQ(hit.object, &bike);  // the trigger in between is passed through
  QueryOptions triggersToo = notLayer3;
  triggersToo.hitTriggers = true;
  ASSERT_TRUE(world().raycast(above, Vec3::down(), hit, 100, triggersToo));
  EXPECT_EQ(hit.object, &zone);
  QueryOptions pastBike = notLayer3;
  pastBike.ignoreBody = bike.getComponent<Rigidbody>();
  ASSERT_TRUE(world().raycast(above, Vec3::down(), hit, 100, pastBike));
  EXPECT_EQ(hit.object->name(), "Ground");
  EXPECT_EQ(hit.rigidbody, nullptr);

  // Three hits, nearest first: the mask in triggersToo still leaves out OnLayer.
  std::vector<RaycastHit> all = world().raycastAll(above, Vec3::down(), 100, triggersToo);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object, &zone);
  EXPECT_EQ(all[1].object, &bike);
  EXPECT_EQ(all[2].object->name(), "Ground");
}

TEST_F(RaycastTest, HitsTheRightChildOfACompoundBody) {
  SceneObject& root = scene().createObject("Bike");
  for (float z : {-1.0f, 1.0f}) {
    SceneObject& part = scene().createObject(z < 0 ? "Rear" : "Front", &root.node());
    part.node().setLocalPosition({0, 0, z});
    part.addComponent<SphereCollider>(0.3f);
  }
  // The body comes after its children's colliders, so it has to take in ones that already exist.
  root.addComponent<Rigidbody>().setKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({0, 5, 1}, Vec3::down(), hit));
  EXPECT_EQ(hit.object->name(), "Front");
  EXPECT_EQ(hit.rigidbody, root.getComponent<Rigidbody>());
  ASSERT_TRUE(world().raycast({0, 5, -1}, Vec3::down(), hit));
  EXPECT_EQ(hit.object->name(), "Rear");
}

TEST_F(RaycastTest, TriangleMeshReportsTheTriangleAndFacesTheRay) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Ramp";
  mesh->positions = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {10, 0, 10}};
  // The two triangles split the square along x + z = 10. At (8, 8) the sum is 16, which falls in
  // the second, index 1.
  mesh->indices = {0, 1, 2, 2, 1, 3};
  SceneObject& ramp = scene().createObject("Ramp");
  ramp.node().setPosition({0, 1, 0});
  ramp.addComponent<MeshCollider>(mesh);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({8, 5, 8}, Vec3::down(), hit));
  EXPECT_EQ(hit.triangleIndex, 1);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_GT(hit.normal.y, 0.99f);
  ASSERT_TRUE(world().raycast({8, -5, 8}, Vec3::up(), hit));  // from below
  EXPECT_LT(hit.normal.y, -0.99f);
}

// A collider switched off and on again keeps the shape it had, unless its shape or its scale
// changed while it was off: then it is found with the new one.
TEST_F(RaycastTest, AColliderSwitchedBackOnIsFoundWithItsShapeAsItIsNow) {
  const auto floorAt = [](float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Floor";
    mesh->positions = {{0, height, 0}, {0, height, 10}, {10, height, 0}, {10, height, 10}};
    mesh->indices = {0, 1, 2, 2, 1, 3};
    return mesh;
  };
  struct Case {
    const char* change;
    float newMeshHeight;  // < 0: the mesh is kept
    float newScale;
    float expectedHit;
  };
  // A kept mesh has its height of 2 scaled, so scale 0.5 gives a hit at 2 * 0.5 = 1.
  const Case cases[] = {
      {"nothing", -1.0f, 1.0f, 2.0f},
      {"the mesh", 3.0f, 1.0f, 3.0f},
      {"the scale", -1.0f, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    SceneObject& floor = scene().createObject("Floor");
    MeshCollider& collider = floor.addComponent<MeshCollider>(floorAt(2.0f));
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({1, 9, 1}, Vec3::down(), hit));
    floor.setActive(false);
    EXPECT_FALSE(world().raycast({1, 9, 1}, Vec3::down(), hit));
    if (c.newMeshHeight >= 0.0f) collider.setMesh(floorAt(c.newMeshHeight));
    floor.node().setLocalScale(Vec3::one() * c.newScale);
    floor.setActive(true);
    ASSERT_TRUE(world().raycast({1, 9, 1}, Vec3::down(), hit));
    EXPECT_NEAR(hit.point.y, c.expectedHit, 1e-4f);
    // The next case puts its floor in the same place, so this one has to be gone first.
    floor.destroy();
    step(1);
  }
}

TEST_F(RaycastTest, BrokenMeshIsReportedAndSkipped) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "BrokenTrack";
  mesh->positions = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}};
  // Index 7 is past the three positions, so the second triangle is the broken one; the first still
  // takes the ray, as (1, 1) lies inside it.
  mesh->indices = {0, 1, 2, 0, 1, 7};
  SceneObject& o = scene().createObject("Track");
  o.addComponent<MeshCollider>(mesh);
  RaycastHit hit;
  EXPECT_TRUE(world().raycast({1, 5, 1}, Vec3::down(), hit));
  EXPECT_TRUE(logged("error: Mesh collider \"BrokenTrack\": 1 triangles"));
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingColliders) {
  ground();
  SceneObject& a = box("A", {0, 0.5f, 0});
  box("B", {5, 0.5f, 0});
  // The sphere reaches down to 1.2 - 0.5 = 0.7: into A, whose top is at 1, but short of the ground
  // at 0.
  std::vector<Collider*> found = world().overlapSphere({0, 1.2f, 0}, 0.5f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(&found[0]->object(), &a);
}

// Static colliders are found where their nodes were at the last step, whichever node above
// them moved; one that goes away while its move is pending is simply gone.
TEST_F(RaycastTest, StaticCollidersAreFoundWhereTheLastStepLeftTheirNodes) {
  SceneObject& site = scene().createObject("Site");
  SceneObject& post = scene().createObject("Post", &site.node());
  post.node().setLocalPosition({0, 1, 10});
  post.addComponent<BoxCollider>(Vec3::one());
  SceneObject& sign = scene().createObject("Sign");
  sign.node().setPosition({0, 1, 20});
  BoxCollider& signBox = sign.addComponent<BoxCollider>(Vec3::one());
  // The first object met along +z from (x, 1, 0), or null when nothing lies within 50.
  const auto nearestAhead = [&](float x) -> SceneObject* {
    RaycastHit hit;
    return world().raycast({x, 1, 0}, {0, 0, 1}, hit, 50.0f) ? hit.object : nullptr;
  };
  step(1);
  EXPECT_EQ(nearestAhead(0), &post);

  // Moving the parent alone takes the post to x = 5, which opens the lane at x = 0 to the sign
  // behind it.
  site.node().setPosition({5, 0, 0});
  EXPECT_EQ(nearestAhead(0), &post) << "before the step it stands where it was";
  step(1);
  EXPECT_EQ(nearestAhead(0), &sign);
  EXPECT_EQ(nearestAhead(5), &post);

  // Switched off before a step has seen its move, the sign leaves the post at z = 10 nearest;
  // switched on, it is found at z = 5 with no step in between.
  sign.node().setPosition({5, 1, 5});
  signBox.setEnabled(false);
  step(1);
  EXPECT_EQ(nearestAhead(5), &post);
  signBox.setEnabled(true);
  EXPECT_EQ(nearestAhead(5), &sign) << "enabled again, it is found where its node is";

  // At z = 2 the post would stand in front of the sign at z = 5, so a move still applied after the
  // destroy would show up in the last cast.
  post.node().setLocalPosition({0, 1, 2});
  post.destroy();
  step(2);
  EXPECT_EQ(nearestAhead(5), &sign);
}

}  // namespace
}  // namespace dg::testing
