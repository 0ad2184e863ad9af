// After any finish the 3D view stays on the screen: from the ride's end, through the podium
// and the results panel, a camera draws the world over the whole screen (a race, a knockout
// and a stunt course, each ridden by the autopilot).

#include <gtest/gtest.h>

#include <string>

#include "RidingScreenFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/RunController.h"

namespace dg {
namespace {

using testing::RidingScreenFixture;

struct FinishCase {
  const char* name;
  int mode;
  int level;
};

class FinishView : public RidingScreenFixture, public ::testing::WithParamInterface<FinishCase> {
 protected:
  // The name of a camera drawing over most of the screen, or "" when the 3D view is black.
  std::string worldCamera() {
    for (const Camera* camera : scene().system<RenderWorld>().cameras().items()) {
      const Rect& v = camera->viewport;
      if (camera->isActiveAndEnabled() && v.width * v.height > 0.5f) return camera->object().name();
    }
    return "";
  }
};

TEST_P(FinishView, ACameraDrawsTheWorldFromTheFinishThroughTheResults) {
  const FinishCase c = GetParam();
  ASSERT_TRUE(load(c.mode, c.level, false));
  ride().playerRides = true;
  AutopilotRide::ride(scene(), RunController::ofSceneOrThrow());
  const RideReport report = ride().run();
  ASSERT_TRUE(report.playerFinished) << "the autopilot finishes the level";
  // Steps 40 s of real time after the finish, noting each change of the drawing camera.
  constexpr double kAfterFinish = 40.0;
  const double finish = engine().time().realtimePrecise();
  std::string drawing = worldCamera(), changes = drawing;
  bool black = drawing.empty();
  while (engine().time().realtimePrecise() - finish < kAfterFinish) {
    step();
    const std::string now = worldCamera();
    if (now == drawing) continue;
    drawing = now;
    black |= now.empty();
    changes += " -> " + std::to_string(engine().time().realtimePrecise() - finish) +
               " s: " + (now.empty() ? "black" : now);
  }
  EXPECT_FALSE(black) << changes;
}

INSTANTIATE_TEST_SUITE_P(Modes, FinishView,
                         ::testing::Values(FinishCase{"Race", 2, 1}, FinishCase{"Knockout", 3, 1},
                                           FinishCase{"Stunt", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dg
