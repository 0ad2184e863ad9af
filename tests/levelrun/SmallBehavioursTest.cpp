/*
 * Checks three small scene components, each alone in a bare scene: one that follows a target from
 * above, one that restores a start pose when shown again, and one that hides another object after
 * a delay. Each test builds its objects, advances the engine or toggles activity, and reads the
 * result from the scene.
 */
#include <gtest/gtest.h>

#include "levelrun/MiniMap_Script.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "levelrun/SetStartPosOnEnable.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class SmallBehaviours : public testing::GameFixture {};

TEST_F(SmallBehaviours, TheMiniMapHangsOverItsTargetAtItsOwnHeightTurnedWithIt) {
  SceneObject& bike = scene().createObject("Bike");
  bike.node().setPositionAndRotation({12, 3, -40}, Quat::euler(0, 70, 0));
  SceneObject& map = scene().createObject("MiniMap");
  map.node().setPosition({0, 150, 0});
  map.addComponent<MiniMap_Script>().target = bike.node();
  step();
  const Vec3 at = map.node().position();
  EXPECT_NEAR(at.x, 12.0f, 1e-4f);
  EXPECT_NEAR(at.y, 150.0f, 1e-4f);
  EXPECT_NEAR(at.z, -40.0f, 1e-4f);
  const Quat wanted = Quat::euler(90, 70, 0);
  // Forward and up are both compared, since forward alone would leave the turn about that axis
  // unchecked.
  EXPECT_NEAR(distance(map.node().forward(), wanted * Vec3::forward()), 0.0f, 1e-4f);
  EXPECT_NEAR(distance(map.node().up(), wanted * Vec3::up()), 0.0f, 1e-4f);
}

TEST_F(SmallBehaviours, AnObjectShownAgainIsPutBackWhereItStarted) {
  SceneObject& prop = scene().createObject("Prop");
  prop.node().setPositionAndRotation({1, 2, 3}, Quat::euler(0, 45, 0));
  prop.addComponent<SetStartPosOnEnable>();
  // The start pose was taken before this move, so showing the prop again must bring back {1, 2, 3}
  // and not {9, 9, 9}.
  prop.node().setPositionAndRotation({9, 9, 9}, Quat::euler(30, 0, 0));
  prop.setActive(false);
  prop.setActive(true);
  EXPECT_NEAR(distance(prop.node().position(), {1, 2, 3}), 0.0f, 1e-4f);
  EXPECT_NEAR(prop.node().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(SmallBehaviours, ADeactivatorSwitchesItsTargetOffAfterItsTime) {
  SceneObject& target = scene().createObject("Banner");
  SceneObject& timer = scene().createObject("Timer");
  // Kept inactive until the target is set, so the delay starts at activation with the target
  // known.
  timer.setActive(false);
  timer.addComponent<ObjectDeactivator_Script>().Target_OBJ = target;
  timer.setActive(true);
  runFor(2.9f);
  EXPECT_TRUE(target.activeSelf());
  runFor(0.2f);
  EXPECT_FALSE(target.activeSelf()) << "3 s by default";
  EXPECT_TRUE(timer.activeSelf());
}

}  // namespace
}  // namespace dg
