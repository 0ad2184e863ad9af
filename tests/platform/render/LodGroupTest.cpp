#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

// A rider-like object at the origin: a detailed model of two parts (one nested), a middle
// and a far model, and a tree beside it that belongs to no group.
class LodGroupTest : public testing::EngineFixture {
 protected:
  LodGroupTest() {
    SceneObject& root = scene().createObject("Rider");
    group = &root.addComponent<LodGroup>();
    SceneObject& detailed = scene().createObject("Detailed", &root.node());
    bikePart = &part("Bike", detailed);
    wheel = &part("Wheel", scene().createObject("Axle", &detailed.node()));
    middle = &part("Middle", root);
    far = &part("Far", root);
    tree = &part("Tree", scene().createObject("Scenery"));
    group->assign(detailed.node(), 0);
    group->assign(middle->node(), group->addLevel(20.0f));
    group->assign(far->node(), group->addLevel(60.0f));
    step();
  }

  MeshRenderer& part(const char* name, SceneObject& parent) {
    SceneObject& o = scene().createObject(name, &parent.node());
    return o.addComponent<MeshRenderer>(std::make_shared<Mesh>(), nullptr);
  }

  // Which of the renderers draw after the viewer chose at distance z (times its bias).
  std::vector<bool> drawnAt(float z, const void* viewer = nullptr, float bias = 1.0f) {
    group->choose({viewer, {0, 0, z}, bias});
    return {LodGroup::draws(*bikePart), LodGroup::draws(*wheel), LodGroup::draws(*middle),
            LodGroup::draws(*far), LodGroup::draws(*tree)};
  }

  LodGroup* group = nullptr;
  MeshRenderer *bikePart = nullptr, *wheel = nullptr, *middle = nullptr, *far = nullptr,
               *tree = nullptr;
};

const std::vector<bool> kDetailed{true, true, false, false, true};
const std::vector<bool> kMiddle{false, false, true, false, true};
const std::vector<bool> kFar{false, false, false, true, true};

TEST_F(LodGroupTest, EachLevelDrawsFromItsDistanceForAViewerSeenTheFirstTime) {
  const struct {
    float distance;
    std::vector<bool> drawn;
  } cases[] = {{0.0f, kDetailed}, {19.9f, kDetailed}, {20.0f, kMiddle},
               {59.0f, kMiddle},  {60.0f, kFar},      {5000.0f, kFar}};
  int viewers[std::size(cases)];  // a viewer of its own each case: no memory of the one before
  for (size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(drawnAt(cases[k].distance, &viewers[k]), cases[k].drawn)
        << "at " << cases[k].distance << " m";
}

TEST_F(LodGroupTest, ALevelChangesOnlyPastItsBoundaryByTheHysteresis) {
  // A tenth of 20 m: out beyond 22 m, back in below 18 m.
  const struct {
    float distance;
    std::vector<bool> drawn;
  } path[] = {{15.0f, kDetailed},
              {21.5f, kDetailed},
              {22.5f, kMiddle},
              {18.5f, kMiddle},
              {21.0f, kMiddle},
              {17.5f, kDetailed},
              {19.0f, kDetailed},
              // A jump across two levels lands in the farthest it has passed.
              {70.0f, kFar},
              {30.0f, kMiddle}};
  const int viewer = 0;
  for (const auto& step : path)
    EXPECT_EQ(drawnAt(step.distance, &viewer), step.drawn) << "at " << step.distance << " m";
}

TEST_F(LodGroupTest, EachViewerHasItsOwnChoiceAndBias) {
  const int mainCamera = 0, mirror = 0, shadows = 0;
  EXPECT_EQ(drawnAt(10.0f, &mainCamera), kDetailed);
  EXPECT_EQ(drawnAt(10.0f, &mirror, 3.0f), kMiddle);
  EXPECT_EQ(drawnAt(21.0f, &shadows, 3.0f), kFar);
  // The main camera's own memory: at 21.5 m it is still within its hysteresis band.
  EXPECT_EQ(drawnAt(21.5f, &mainCamera), kDetailed);
  EXPECT_EQ(drawnAt(19.0f, &mirror, 3.0f), kMiddle) << "57 m: within the far boundary's band";
  EXPECT_EQ(drawnAt(23.0f, &mirror, 3.0f), kFar) << "69 m: past it";
}

TEST_F(LodGroupTest, TheRenderWorldChoosesForEnabledGroupsOnly) {
  const std::vector<const RenderWorld*> worlds{&scene().system<RenderWorld>()};
  const int viewer = 0;
  LodGroup::chooseAll(worlds, {&viewer, {0, 0, 100}, 1.0f});
  EXPECT_TRUE(LodGroup::draws(*far));
  group->setEnabled(false);
  LodGroup::chooseAll(worlds, {&viewer, {0, 0, 100}, 1.0f});
  EXPECT_TRUE(LodGroup::draws(*bikePart)) << "a disabled group draws its detailed model";
  EXPECT_FALSE(LodGroup::draws(*far));
}

TEST_F(LodGroupTest, AGroupWithoutSimplerModelsAlwaysDrawsItsDetailedOne) {
  SceneObject& plain = scene().createObject("Plain");
  LodGroup& only = plain.addComponent<LodGroup>();
  MeshRenderer& body = part("Body", plain);
  only.assign(plain.node(), 0);
  EXPECT_EQ(only.levelCount(), 1);
  for (float z : {0.0f, 100.0f, 1e6f}) {
    EXPECT_EQ(only.choose({nullptr, {0, 0, z}, 5.0f}), 0);
    EXPECT_TRUE(LodGroup::draws(body));
  }
}

TEST_F(LodGroupTest, ADestroyedGroupLeavesItsRenderersDrawing) {
  const int viewer = 0;
  drawnAt(100.0f, &viewer);
  EXPECT_FALSE(LodGroup::draws(*bikePart));
  group->destroy();
  step();
  EXPECT_TRUE(LodGroup::draws(*bikePart));
  EXPECT_TRUE(LodGroup::draws(*far));
}

}  // namespace
}  // namespace dg
