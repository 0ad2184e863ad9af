#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/MeshChunker.h"
#include "platform/render/MeshShapes.h"

namespace dg {
namespace {

// Area of the triangles seen from above, which a coarse version must keep (a hole or a
// crack would lose some).
float planArea(const Mesh& mesh, const std::vector<uint32_t>& indices, uint32_t first,
               uint32_t count) {
  float area = 0;
  for (uint32_t i = first; i < first + count; i += 3) {
    const Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
               c = mesh.positions[indices[i + 2]];
    area += std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) * 0.5f;
  }
  return area;
}

TEST(MeshChunker, SmallMeshesStayWholeAndBadIndicesAreDropped) {
  auto box = MeshShapes::box({1, 1, 1});
  box->indices.insert(box->indices.end(), {0, 1, 999});  // points past the vertices
  const ChunkedIndices c = MeshChunker::chunk(*box);
  ASSERT_EQ(c.chunks.size(), 1u);
  EXPECT_EQ(c.chunks[0].indexCount, 36u);
  EXPECT_EQ(c.chunks[0].coarseCount, 36u);
}

TEST(MeshChunker, TerrainIsCutIntoAreasWithCoarseVersionsThatLeaveNoGaps) {
  auto hills = [](float x, float z) { return 3.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f); };
  auto ground = MeshShapes::ground(800, 800, 160, hills);  // 51,200 triangles
  const ChunkedIndices c = MeshChunker::chunk(*ground);
  ASSERT_GT(c.chunks.size(), 16u);
  uint32_t fine = 0;
  for (const MeshChunk& chunk : c.chunks) {
    fine += chunk.indexCount;
    EXPECT_LT(chunk.coarseCount, chunk.indexCount / 2) << "coarse is much lighter, outline and all";
    EXPECT_LE(chunk.bounds.size().x, 800.0f / 4);  // a compact area, not a strip
    const float fineArea = planArea(*ground, c.indices, chunk.firstIndex, chunk.indexCount);
    const float coarseArea = planArea(*ground, c.indices, chunk.coarseFirst, chunk.coarseCount);
    EXPECT_NEAR(coarseArea, fineArea, fineArea * 0.01f);
    EXPECT_NEAR(chunk.triangleSize, 5.0f, 1.0f);  // 800 m over 160 cells
  }
  EXPECT_EQ(fine, ground->indices.size()) << "every triangle is in one chunk";
  // Chunks together cover the whole ground exactly once.
  float total = 0;
  for (const MeshChunk& chunk : c.chunks)
    total += planArea(*ground, c.indices, chunk.firstIndex, chunk.indexCount);
  EXPECT_NEAR(total, 800.0f * 800.0f, 1.0f);
}

TEST(MeshChunker, ScatteredSolidsAreCutByAreaButKeepTheirShapes) {
  Mesh trees;  // 400 boxes of 12 triangles over a 400 m square, like a track's trees
  for (int i = 0; i < 400; ++i) {
    Mesh box = *MeshShapes::box({1, 6, 1});
    for (Vec3& p : box.positions)
      p += Vec3(static_cast<float>(i % 20) * 20.0f, 0, static_cast<float>(i / 20) * 20.0f);
    trees.append(box);
  }
  const ChunkedIndices c = MeshChunker::chunk(trees);
  ASSERT_GT(c.chunks.size(), 4u);
  uint32_t fine = 0;
  for (const MeshChunk& chunk : c.chunks) {
    fine += chunk.indexCount;
    EXPECT_LT(chunk.bounds.size().x, 400.0f / 2);
    EXPECT_EQ(chunk.coarseFirst, chunk.firstIndex) << "a solid is drawn whole at any distance";
    EXPECT_EQ(chunk.coarseCount, chunk.indexCount);
  }
  EXPECT_EQ(fine, trees.indices.size());
}

}  // namespace
}  // namespace dg
