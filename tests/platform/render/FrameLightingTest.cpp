/*
 * Checks which fog colour the gathered frame lighting carries as the scene's render settings
 * change. The test walks one settings object through its cases in order, so each step builds on
 * what the one before left set.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class FrameLightingTest : public testing::EngineFixture {
 protected:
  // Gathers afresh at each call, so a setting changed just before is seen.
  FrameLighting gathered() {
    return FrameLighting::gather(scene(), engine().scenes().persistentScene());
  }
};

TEST_F(FrameLightingTest, FogFollowingTheSkyTakesTheHorizonOfTheSkyPickedForTheRide) {
  RenderSettings& settings = scene().system<RenderSettings>();
  settings.fog = true;
  settings.fogColor = Color::rgb8(10, 20, 30);
  MaterialPtr evening = makeMaterial("SkyEvening", Color::white(), nullptr, Shading::Sky);
  evening->skyHorizon = Color::rgb8(250, 180, 120);
  settings.skybox = evening;
  EXPECT_EQ(gathered().fogColor, settings.fogColor) << "its own colour until asked to follow";

  settings.fogFollowsSky = true;
  EXPECT_EQ(gathered().fogColor, evening->skyHorizon);

  // A sky drawn from a plain material has no horizon: the fog keeps its own colour.
  settings.skybox = makeMaterial("Backdrop", Color::white());
  EXPECT_EQ(gathered().fogColor, settings.fogColor);
  // Following is still switched on here, but without a sky there is no horizon to take.
  settings.skybox = nullptr;
  EXPECT_EQ(gathered().fogColor, settings.fogColor);
}

}  // namespace
}  // namespace dg
