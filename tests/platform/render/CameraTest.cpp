#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class CameraTest : public EngineFixture {
 protected:
  Camera& camera(const char* name, const char* tag) {
    SceneObject& o = scene().createObject(name);
    o.setTag(tag);
    return o.addComponent<Camera>();
  }
};

// The main camera is a switched-on camera tagged "MainCamera", the first in the scene's order
// when there are several; none while every such camera is off.
TEST_F(CameraTest, TheMainCameraIsTheFirstTaggedOneSwitchedOn) {
  camera("Minimap", "Untagged");
  Camera& follow = camera("Follow", "MainCamera");
  Camera& start = camera("Start", "MainCamera");
  EXPECT_EQ(Camera::main(scene()), &follow) << "two switched on: the scene's first";
  follow.setEnabled(false);
  EXPECT_EQ(Camera::main(scene()), &start);
  start.object().setActive(false);
  EXPECT_EQ(Camera::main(scene()), nullptr) << "only an untagged one is on";
  follow.setEnabled(true);
  EXPECT_EQ(Camera::main(scene()), &follow);
}

}  // namespace
}  // namespace dg::testing
