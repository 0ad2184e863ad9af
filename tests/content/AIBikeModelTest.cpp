// Computer riders on the player bikes' model: a bike and a seated figure in the rider's own
// colours, in few drawn parts, with wheels that turn on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ContentTestData.h"
#include "content/bike/AIBikeBuilder.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace dg::testing {
namespace {

class AIBikeModelTest : public EngineFixture {
 protected:
  // Walks the subtree depth first, parent before children, without testing whether nodes are
  // active, so hidden parts are counted too. It takes one renderer per node.
  static void renderersUnder(const Node& node, std::vector<const MeshRenderer*>& out) {
    if (const MeshRenderer* r = node.object().getComponent<MeshRenderer>()) out.push_back(r);
    for (const Node* child : node.children()) renderersUnder(*child, out);
  }
};

TEST_F(AIBikeModelTest, EachRiderRidesTheBikeModelInItsOwnColours) {
  // Sets of texture pointers: two riders sharing a texture would leave only 2 entries after three
  // builds, so the size checks at the end prove that each has its own.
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
      // Parts are recognised by the ending of their material name, so renaming the Livery or Suit
      // materials leaves these sets empty and fails the test.
      if (name.ends_with("Livery")) liveries.insert(r->material->mainTexture.get());
      if (name.ends_with("Suit")) suits.insert(r->material->mainTexture.get());
    }
    EXPECT_GT(triangles, 800u) << "the player bikes' shapes, not a few boxes";
    // The wheels are nodes of their own, so the driver can spin them.
    EXPECT_NE(ai.frontWheel.get(), ai.rearWheel.get());
    // The wheel needs a renderer on its own node, as one merged into the bike's mesh would not
    // turn with it.
    EXPECT_NE(ai.frontWheel->object().getComponent<MeshRenderer>(), nullptr);
  }
  EXPECT_EQ(liveries.size(), 3u) << "each rider's own livery";
  EXPECT_EQ(suits.size(), 3u) << "and suit";
}

TEST_F(AIBikeModelTest, AHeadlessRunBuildsNoFarModel) {
  const BuiltAIBike ai = AIBikeBuilder::build(scene(), nullptr, gameData().bikes, 0);
  EXPECT_EQ(ai.root->getComponent<LodGroup>(), nullptr);
  std::vector<const MeshRenderer*> drawn;
  renderersUnder(ai.root->node(), drawn);
  // Checks the material names as well as the missing LodGroup, so a far mesh left in the tree
  // without a group is also caught.
  for (const MeshRenderer* r : drawn) EXPECT_FALSE(r->material->name.ends_with("_Far"));
}

// Drawn, each rider has one merged far model in its own colours, taking over from afar.
TEST_F(AIBikeModelTest, FarOffARiderIsOneSimplerMeshInItsOwnColours) {
  // Has to come before the riders are built, because a headless build makes no far model to
  // choose.
  engine().application().setHeadless(false);
  std::set<std::pair<float, float>> looks;
  for (int i = 0; i < 2; ++i) {
    const BuiltAIBike ai = AIBikeBuilder::build(scene(), nullptr, gameData().bikes, i);
    step();
    LodGroup* group = ai.root->getComponent<LodGroup>();
    ASSERT_NE(group, nullptr);
    std::vector<const MeshRenderer*> drawn;
    renderersUnder(ai.root->node(), drawn);
    // Puts the viewpoint the given distance from the rider along z, lets the group choose, then
    // keeps the renderers it would draw. The choice stays in the group, so each result is copied
    // out before the next distance is tried.
    const auto drawnAt = [&](float metres) {
      group->choose({nullptr, ai.root->node().position() + Vec3(0, 0, metres), 1.0f});
      std::vector<const MeshRenderer*> out;
      for (const MeshRenderer* r : drawn) {
        if (LodGroup::draws(*r)) out.push_back(r);
      }
      return out;
    };
    const std::vector<const MeshRenderer*> near = drawnAt(5.0f), far = drawnAt(100.0f);
    ASSERT_EQ(far.size(), 1u);
    // The near set and the far model must share no renderer and leave none out: 12 near parts
    // would mean 13 in the tree.
    EXPECT_EQ(near.size() + 1, drawn.size()) << "nearby, everything but the far model";
    size_t nearTriangles = 0;
    for (const MeshRenderer* r : near) nearTriangles += r->mesh->triangleCount();
    const Mesh& farMesh = *far.front()->mesh;
    // The near parts need more than twice the far mesh's triangles: a far mesh of 400 passes only
    // if they have at least 801.
    EXPECT_LT(farMesh.triangleCount() * 2, nearTriangles) << "far fewer triangles";
    EXPECT_GT(farMesh.triangleCount(), 200u) << "still a bike and rider, not a box";
    EXPECT_LT(farMesh.bounds().size().y, 2.2f);
    EXPECT_GT(farMesh.bounds().size().y, 1.4f) << "the seated rider's height";
    EXPECT_GT(farMesh.bounds().size().z, 1.8f) << "the bike's length, wheels included";
    // The rider's own colours are in it: its plastics' primary, and its suit's base with a
    // little of its pattern.
    const BikeCatalog::AIBike& rider = gameData().bikes.aiBikes[static_cast<size_t>(i)];
    // Looks the colour up among the far mesh's vertex colours, since one merged mesh has to carry
    // all the rider's colours itself.
    const auto has = [&](const Color& c) {
      return std::find(farMesh.colors.begin(), farMesh.colors.end(), c) != farMesh.colors.end();
    };
    EXPECT_TRUE(has(rider.primary));
    // A quarter of the way from secondary to primary: channels of 0.8 and 0.4 give 0.7. The weight
    // must match the one used to colour the far mesh, so the two change together.
    EXPECT_TRUE(has(lerp(rider.secondary, rider.primary, 0.25f)));
    // One channel of each colour serves as the rider's fingerprint; riders alike in both channels
    // would collapse into one entry.
    looks.insert({rider.primary.r, rider.secondary.g});
  }
  EXPECT_EQ(looks.size(), 2u) << "two riders, two liveries";
}

}  // namespace
}  // namespace dg::testing
