// The whole level scene's content built from the shipped data, as the level scene's builder
// will call it.
#include <gtest/gtest.h>

#include "ContentTestData.h"
#include "content/level/LevelContentBuilder.h"
#include "platform/core/Scene.h"
#include "state/Environment_Class.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class LevelContentTest : public EngineFixture {};

TEST_F(LevelContentTest, BuildsEveryPieceTheRunControllerUses) {
  const LevelContent content = LevelContentBuilder::build(scene(), gameData());
  ASSERT_EQ(content.tracks.size(), 3u);
  ASSERT_EQ(content.playerBikes.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(&content.playerBikeParent->child(i).object(),
              content.playerBikes[static_cast<size_t>(i)].root.get());
  }
  EXPECT_GE(content.aiBikes.size(), 9u);
  EXPECT_EQ(content.aiBikeParent->childCount(), static_cast<int>(content.aiBikes.size()));
  const std::vector<Environment_Class> environments = content.environments();
  ASSERT_EQ(environments.size(), 3u);
  for (size_t t = 0; t < 3; ++t)
    EXPECT_EQ(environments[t].EnvironmentLevel_OBJ.get(),
              content.tracks[t].environment.EnvironmentLevel_OBJ.get());
  EXPECT_EQ(content.miniMapTargets().size(), 3u);
  ASSERT_FALSE(content.skyboxes.empty());
  for (const MaterialPtr& sky : content.skyboxes) EXPECT_EQ(sky->shading, Shading::Sky);
  EXPECT_EQ(content.stuntArena.layouts.size(), 10u);
  EXPECT_TRUE(content.podium.root);
}

// The run controller wakes what a ride uses: nothing of the bikes is awake before, and only one
// track stands in the scene.
TEST_F(LevelContentTest, BikesWaitInactiveAndOneTrackStands) {
  const LevelContent content = LevelContentBuilder::build(scene(), gameData());
  for (const BuiltBike& b : content.playerBikes) EXPECT_FALSE(b.root->activeSelf());
  for (const BuiltAIBike& b : content.aiBikes) EXPECT_FALSE(b.root->activeSelf());
  EXPECT_TRUE(content.tracks[0].environment.EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(content.tracks[1].environment.EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(content.tracks[2].environment.EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(content.stuntArena.root->activeSelf());
}

// Tracks share their weather pictures; each has materials of its own, so tinting one track's
// road leaves the others alone.
TEST_F(LevelContentTest, TracksShareTexturesButNotMaterials) {
  const LevelContent content = LevelContentBuilder::build(scene(), gameData());
  EXPECT_EQ(content.tracks[0].environment.SnowRoad_Tex, content.tracks[2].environment.SnowRoad_Tex);
  EXPECT_NE(content.tracks[0].environment.EnvironmentRoad_Mat,
            content.tracks[2].environment.EnvironmentRoad_Mat);
  EXPECT_NE(content.tracks[0].environment.EnvironmentGround_Mat,
            content.tracks[2].environment.EnvironmentGround_Mat);
}

}  // namespace
}  // namespace dg::testing
