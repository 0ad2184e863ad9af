// The whole level scene's content built from the shipped data, as the level scene's builder
// will call it.
#include <gtest/gtest.h>

#include "ContentTestData.h"
#include "content/level/LevelContentBuilder.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class LevelContentTest : public EngineFixture {};

TEST_F(LevelContentTest, BuildsEveryPieceTheRunControllerUses) {
  const LevelContent content = LevelContentBuilder::build(scene(), gameData());
  ASSERT_EQ(content.playerBikes.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(&content.playerBikeParent->child(i).object(),
              content.playerBikes[static_cast<size_t>(i)].root.get());
  }
  EXPECT_GE(content.aiBikes.size(), 9u);
  EXPECT_EQ(content.aiBikeParent->childCount(), static_cast<int>(content.aiBikes.size()));
  for (Weather w : {Weather::Green, Weather::Desert, Weather::Snow}) {
    const std::vector<MaterialPtr> skies = LevelContentBuilder::skyboxes(w);
    ASSERT_FALSE(skies.empty()) << weatherName(w);
    for (const MaterialPtr& sky : skies) {
      EXPECT_EQ(sky->shading, Shading::Sky);
      ASSERT_TRUE(sky->mainTexture) << sky->name << " has clouds";
      EXPECT_EQ(sky->mainTexture->format(), TextureFormat::Alpha8);
    }
  }
  EXPECT_TRUE(content.podium.root);
}

// The run controller wakes what a ride uses: nothing of the bikes is awake before.
TEST_F(LevelContentTest, BikesWaitInactive) {
  const LevelContent content = LevelContentBuilder::build(scene(), gameData());
  for (const BuiltBike& b : content.playerBikes) EXPECT_FALSE(b.root->activeSelf());
  for (const BuiltAIBike& b : content.aiBikes) EXPECT_FALSE(b.root->activeSelf());
  EXPECT_FALSE(content.podium.root->activeSelf());
}

}  // namespace
}  // namespace dg::testing
