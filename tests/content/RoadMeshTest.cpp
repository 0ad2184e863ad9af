#include <gtest/gtest.h>

#include <vector>

#include "content/ContentTestData.h"
#include "content/geometry/RoadMesh.h"

namespace dg {
namespace {

// Both shoulders of every piece must use their own corners: a strip that reused the first
// strip's vertex numbers would lay the right shoulder over the left one and leave a step at
// the right road edge.
TEST(RoadMeshTest, EachShoulderStripUsesItsOwnCorners) {
  const TrackData& track = testing::gameData().tracks.front();
  const RoadSurface road = track.surface();
  const RoadMesh::Result result = RoadMesh::build(road, track.shoulderWidth);
  ASSERT_FALSE(result.shoulders.empty());
  for (const auto& piece : result.shoulders) {
    std::vector<bool> used(piece->vertexCount(), false);
    for (uint32_t i : piece->indices) used.at(i) = true;
    for (size_t v = 0; v < used.size(); ++v) ASSERT_TRUE(used[v]) << piece->name << " vertex " << v;
  }
}

}  // namespace
}  // namespace dg
