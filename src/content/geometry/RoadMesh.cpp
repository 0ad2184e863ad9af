#include "content/geometry/RoadMesh.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/MeshBuilder.h"

namespace dg {

namespace {

constexpr int kLanes = 4;  // strips across the riding surface

void addJumpCorners(const RoadSurface::Jump& j, std::vector<float>& out) {
  out.insert(out.end(), {j.at, j.end()});
  if (j.kind != RoadSurface::JumpKind::Rollers) out.insert(out.end(), {j.at + j.climbLength(), j.end() - j.climbLength()});
}

// A ribbon of rows, each row a list of points left to right; rows run along the road.
template <class UvOf>
void ribbon(MeshBuilder& b, const std::vector<std::vector<Vec3>>& rows, UvOf uvOf) {
  const uint32_t width = static_cast<uint32_t>(rows.front().size());
  for (size_t i = 0; i < rows.size(); ++i) {
    for (uint32_t j = 0; j < width; ++j) b.vertex(rows[i][j], Vec3::up(), uvOf(i, j, rows[i][j]));
  }
  for (uint32_t i = 0; i + 1 < rows.size(); ++i) {
    for (uint32_t j = 0; j + 1 < width; ++j) {
      const uint32_t a = i * width + j;
      b.quad(a, a + width, a + width + 1, a + 1);
    }
  }
}

}  // namespace

std::vector<float> RoadMesh::rowDistances(const RoadSurface& road) {
  const int n = std::max(3, static_cast<int>(std::ceil(road.length() / kStep)));
  std::vector<float> out;
  for (int i = 0; i <= n; ++i) out.push_back(road.length() * static_cast<float>(i) / static_cast<float>(n));
  for (const RoadSurface::Jump& j : road.jumps()) addJumpCorners(j, out);
  std::sort(out.begin(), out.end());
  std::vector<float> kept;
  for (float s : out) {
    if (kept.empty() || s - kept.back() > 0.25f) kept.push_back(s);
  }
  return kept;
}

RoadMesh::Result RoadMesh::build(const RoadSurface& road, float shoulderWidth) {
  const std::vector<float> distances = rowDistances(road);
  // Texture repeats a whole number of times around the loop, so the seam matches.
  const float repeats = std::max(1.0f, std::round(road.length() / kTextureLength));
  std::vector<std::vector<Vec3>> surface, left, right;
  std::vector<float> v;
  for (float s : distances) {
    const RoadSurface::Frame f = road.frameAt(s);
    const float half = f.width * 0.5f;
    std::vector<Vec3> row;
    for (int lane = 0; lane <= kLanes; ++lane) row.push_back(f.point(-half + f.width * static_cast<float>(lane) / kLanes));
    surface.push_back(row);
    const Vec3 drop(0.0f, -kShoulderDrop, 0.0f);
    left.push_back({f.point(-half - shoulderWidth) + drop, f.point(-half)});
    right.push_back({f.point(half), f.point(half + shoulderWidth) + drop});
    v.push_back(s / road.length() * repeats);
  }
  MeshBuilder surfaceMesh, shoulderMesh;
  ribbon(surfaceMesh, surface, [&](size_t i, uint32_t j, const Vec3&) {
    return Vec2(static_cast<float>(j) / kLanes, v[i]);
  });
  const auto groundUv = [](size_t, uint32_t, const Vec3& p) { return Vec2(p.x / kGroundTexture, p.z / kGroundTexture); };
  ribbon(shoulderMesh, left, groundUv);
  ribbon(shoulderMesh, right, groundUv);
  return {surfaceMesh.build("RoadSurface", true), shoulderMesh.build("RoadShoulders", true)};
}

}  // namespace dg
