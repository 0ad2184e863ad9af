/*
 * Checks which of two terrain pieces shows its detailed form and which its coarse one as the
 * viewer moves. The fixture places them 200 m apart, both starting detailed, with the border at
 * 100 m. One test hands positions straight to apply, and their order matters: within the margin a
 * piece keeps the form it already had. The other fills the viewer list and lets engine steps
 * choose.
 */
#include <gtest/gtest.h>

#include "content/freeride/TerrainLod.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

class TerrainLodTest : public testing::EngineFixture {
 protected:
  TerrainLodTest() {
    lod = &scene().createObject("Lod").addComponent<TerrainLod>();
    lod->detailDistance = 100.0f;
    for (float x : {0.0f, 200.0f}) {
      SceneObject& near = scene().createObject("Detail");
      SceneObject& far = scene().createObject("Coarse");
      far.setActive(false);
      lod->pieces.push_back({{x, 0.0f, 0.0f}, near, far});
    }
  }
  bool detailed(int piece) const {
    const TerrainLod::Piece& p = lod->pieces[static_cast<size_t>(piece)];
    // Checked on every query, so a piece showing both forms or neither fails in whichever test
    // asks.
    EXPECT_NE(p.detailed->activeSelf(), p.coarse->activeSelf()) << "one form at a time";
    return p.detailed->activeSelf();
  }

  TerrainLod* lod = nullptr;
};

TEST_F(TerrainLodTest, PiecesNearTheViewerShowTheirDetailAndOnlyFarBeyondTheBorderLoseIt) {
  lod->apply({0.0f, 50.0f, 0.0f});
  EXPECT_TRUE(detailed(0));
  EXPECT_FALSE(detailed(1)) << "200 m off";
  EXPECT_EQ(lod->detailedCount(), 1);
  // Height does not count; just inside the border the far piece turns detailed...
  lod->apply({101.0f, 400.0f, 0.0f});
  // From x 101 the second piece is 99 m away; counting the height of 400 would put it far outside.
  EXPECT_TRUE(detailed(1));
  // ...and stays so within the margin, so a viewer on the border does not flicker.
  lod->apply({200.0f - 100.0f - TerrainLod::kMargin + 1.0f, 0.0f, 0.0f});
  EXPECT_TRUE(detailed(1));
  lod->apply({200.0f - 100.0f - TerrainLod::kMargin - 1.0f, 0.0f, 0.0f});
  EXPECT_FALSE(detailed(1));
}

TEST_F(TerrainLodTest, TheFirstActiveViewerDecides) {
  SceneObject& flying = scene().createObject("IntroCamera");
  flying.node().setPosition({200.0f, 80.0f, 0.0f});
  SceneObject& riding = scene().createObject("RidingCamera");
  lod->viewers = {riding.node(), flying.node()};
  riding.setActive(false);
  step();
  // The riding camera is first in the list but switched off, so the flying one at x 200 decides.
  EXPECT_TRUE(detailed(1));
  EXPECT_FALSE(detailed(0));
  riding.setActive(true);
  step();
  EXPECT_TRUE(detailed(0));
}

}  // namespace
}  // namespace dg
