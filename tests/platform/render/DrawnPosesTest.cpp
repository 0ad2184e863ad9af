/*
 * Checks where nodes are drawn when a provider supplies a pose between two steps, and how a
 * camera's placement becomes a view and a culling frustum. The fake provider blends two positions
 * by the alpha that refresh() hands it, and DrawnPoses::of() then answers for the node and its
 * child while the nodes' own transforms stay put. The view test needs no provider: it builds views
 * straight from a camera and its node's matrix.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/Frustum.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace dg {
namespace {

// Stands in for the physics layer: draws one node where it says, between two steps.
class FakeInterpolation : public DrawnPoseProvider {
 public:
  // Must be set before the first refresh, since drawnPoses() hands it on unchecked.
  const Node* body = nullptr;
  Vec3 previous, current;
  float lastAlpha = -1.0f;
  void drawnPoses(float alpha, std::vector<DrawnPose>& out) override {
    lastAlpha = alpha;
    out.push_back({body, lerpUnclamped(previous, current, alpha), Quat::euler(0, 90, 0)});
  }
};

using testing::expectNear;

class DrawnPosesTest : public testing::EngineFixture {};

TEST_F(DrawnPosesTest, ProvidedPosesCarryTheNodeAndItsPartsButNothingElse) {
  SceneObject& bike = scene().createObject("Bike");
  bike.node().setLocalScale({2, 2, 2});
  SceneObject& wheel = scene().createObject("Wheel", &bike.node());
  wheel.node().setLocalPosition({1, 0, 0});
  SceneObject& tree = scene().createObject("Tree");
  tree.node().setPosition({5, 0, 5});
  EXPECT_EQ(DrawnPoses::of(wheel.node()).translationPart(), Vec3(2, 0, 0));  // no poses yet

  FakeInterpolation physics;
  physics.body = &bike.node();
  physics.previous = {10, 0, 0};
  physics.current = {12, 0, 0};
  DrawnPoses& poses = scene().system<DrawnPoses>();
  poses.addProvider(physics);
  // A quarter of the way from x = 10 to x = 12 gives 10.5.
  poses.refresh(0.25f);
  EXPECT_EQ(physics.lastAlpha, 0.25f);
  expectNear(DrawnPoses::of(bike.node()).translationPart(), {10.5f, 0, 0});
  // Turned a quarter to the right, the wheel's right-hand offset (times the scale) points back.
  expectNear(DrawnPoses::of(wheel.node()).translationPart(), {10.5f, 0, -2});
  expectNear(DrawnPoses::of(tree.node()).translationPart(), {5, 0, 5});
  EXPECT_EQ(bike.node().position(), Vec3(0, 0, 0)) << "the real placement is left alone";

  // The provider is a local that ends before the fixture's scene does, so it is taken out here.
  // The next refresh puts the wheel back at its own place, offset 1 times the scale of 2.
  poses.removeProvider(physics);
  poses.refresh(0.5f);
  EXPECT_EQ(DrawnPoses::of(wheel.node()).translationPart(), Vec3(2, 0, 0));
}

TEST_F(DrawnPosesTest, CameraViewsMapTheirViewportAndCullWhatIsBehind) {
  SceneObject& eye = scene().createObject("Eye");
  eye.node().setPosition({0, 2, -10});
  Camera& cam = eye.addComponent<Camera>();
  cam.viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // a mini-map in the top-right corner
  const CameraView view = CameraView::of(cam, eye.node().localToWorld(), 1280, 720);
  // The viewport is in fractions of the 1280 by 720 target: 0.75 * 1280 = 960 and 0.75 * 720 =
  // 540, with y counted from the bottom.
  EXPECT_EQ(view.x, 960);
  EXPECT_EQ(view.y, 540);
  EXPECT_EQ(view.width, 320);
  EXPECT_EQ(view.height, 180);
  // Level with the eye and 10 in front of it, so it lands mid-viewport with its depth in z.
  const Vec3 ahead = view.worldToScreen({0, 2, 0});
  EXPECT_NEAR(ahead.x, 960 + 160, 0.01f);
  EXPECT_NEAR(ahead.y, 540 + 90, 0.01f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  EXPECT_GT(view.worldToScreen({1, 2, 0}).x, ahead.x) << "+X is to the right";

  const Frustum frustum(view.viewProjection);
  EXPECT_TRUE(frustum.mayContain(Bounds({0, 2, 20}, {1, 1, 1})));
  EXPECT_FALSE(frustum.mayContain(Bounds({0, 2, -20}, {1, 1, 1})));   // behind
  EXPECT_FALSE(frustum.mayContain(Bounds({0, 2, 2000}, {1, 1, 1})));  // past the far plane
  EXPECT_FALSE(frustum.mayContain(Bounds({60, 2, 10}, {1, 1, 1})));   // far to the side

  cam.orthographic = true;
  cam.orthographicSize = 5;
  cam.viewport = {0, 0, 1, 1};
  const CameraView flat = CameraView::of(cam, eye.node().localToWorld(), 1280, 720);
  EXPECT_NEAR(flat.worldToScreen({0, 7, 50}).y, 720, 0.01f)
      << "half height 5 above the eye is the top edge";
}

}  // namespace
}  // namespace dg
