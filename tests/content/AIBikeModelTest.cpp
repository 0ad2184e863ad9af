// Computer riders on the player bikes' model: a bike and a seated figure in the rider's own
// colours, in few drawn parts, with wheels that turn on their own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContentTestData.h"
#include "content/bike/AIBikeBuilder.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class AIBikeModelTest : public EngineFixture {
 protected:
  static void renderersUnder(const Node& node, std::vector<const MeshRenderer*>& out) {
    if (const MeshRenderer* r = node.object().getComponent<MeshRenderer>()) out.push_back(r);
    for (const Node* child : node.children()) renderersUnder(*child, out);
  }
};

TEST_F(AIBikeModelTest, EachRiderRidesTheBikeModelInItsOwnColours) {
  std::set<const Texture*> liveries, suits;
  for (int i = 0; i < 3; ++i) {
    const BuiltAIBike ai = AIBikeBuilder::build(scene(), nullptr, gameData().bikes, i);
    std::vector<const MeshRenderer*> drawn;
    renderersUnder(ai.root->node(), drawn);
    EXPECT_GE(drawn.size(), 8u) << "bike, rider and wheels";
    EXPECT_LE(drawn.size(), 16u) << "merged into a dozen parts, not forty";
    size_t triangles = 0;
    for (const MeshRenderer* r : drawn) {
      triangles += r->mesh->triangleCount();
      const std::string& name = r->material->name;
      if (name.ends_with("Livery")) liveries.insert(r->material->mainTexture.get());
      if (name.ends_with("Suit")) suits.insert(r->material->mainTexture.get());
    }
    EXPECT_GT(triangles, 800u) << "the player bikes' shapes, not a few boxes";
    // The wheels are nodes of their own, so the driver can spin them.
    EXPECT_NE(ai.frontWheel.get(), ai.rearWheel.get());
    EXPECT_NE(ai.frontWheel->object().getComponent<MeshRenderer>(), nullptr);
  }
  EXPECT_EQ(liveries.size(), 3u) << "each rider's own livery";
  EXPECT_EQ(suits.size(), 3u) << "and suit";
}

}  // namespace
}  // namespace dg::testing
