#include <gtest/gtest.h>

#include <string>

#include "RidingFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/AutopilotObstacles.h"
#include "riding/autopilot/AutopilotRoute.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

class AutopilotObstaclesTest : public RidingFixture {};

// With no route points the line runs 10 m straight ahead of the bike. A mud patch on it is
// passed; one far past the line's end, where every corner of it would be found at the end,
// is not the bike's business.
TEST_F(AutopilotObstaclesTest, PassesMudOnTheLineButNotMudFarPastItsEnd) {
  struct Case {
    float ahead;
    bool passed;
  };
  build();
  const Node& bikeNode = bike().node();
  auto& mud = static_cast<BoxCollider&>(volume(std::string(Constants::MudTag), "Mud"));
  mud.setSize({4.0f, 3.0f, 6.0f});
  for (const Case c : {Case{6.0f, true}, Case{80.0f, false}}) {
    SCOPED_TRACE("mud " + std::to_string(c.ahead) + " m ahead");
    mud.node().setPosition(bikeNode.position() + bikeNode.forward() * c.ahead);
    AutopilotRoute route;
    route.update(*record().BikePosManagerScript_PlayerREF, bikeNode, nullptr, false, 10.0f);
    AutopilotObstacles obstacles;
    obstacles.scan(scene());
    const AutopilotObstacles::Plan plan =
        obstacles.plan(bikeNode.position(), bikeNode.forward(), 0.0f, route, {});
    EXPECT_EQ(plan.pass, c.passed);
  }
}

}  // namespace
}  // namespace dg::testing
