#include "content/geometry/RoadMesh.h"

#include <algorithm>
#include <cmath>

#include "content/geometry/MeshBuilder.h"

namespace dg {

namespace {

constexpr int kLanes = 4;  // strips across the riding surface

void addJumpCorners(const RoadSurface::Jump& j, std::vector<float>& out) {
  out.insert(out.end(), {j.at, j.end()});
  if (j.kind != RoadSurface::JumpKind::Rollers)
    out.insert(out.end(), {j.at + j.climbLength(), j.end() - j.climbLength()});
}

// One row across the road: its points left to right with their normal and texture coordinates.
struct Row {
  std::vector<Vec3> points;
  Vec3 normal;
  std::vector<Vec2> uvs;
};

// Rows from first to last (inclusive) joined into a strip of quads.
void ribbon(MeshBuilder& b, const std::vector<Row>& rows, size_t first, size_t last) {
  const uint32_t width = static_cast<uint32_t>(rows[first].points.size());
  // The builder may already hold another strip: this one's corners start after it.
  const uint32_t base = static_cast<uint32_t>(b.vertexCount());
  for (size_t i = first; i <= last; ++i) {
    for (uint32_t j = 0; j < width; ++j)
      b.vertex(rows[i].points[j], rows[i].normal, rows[i].uvs[j]);
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(last - first); ++i) {
    for (uint32_t j = 0; j + 1 < width; ++j) {
      const uint32_t a = base + i * width + j;
      b.quad(a, a + width, a + width + 1, a + 1);
    }
  }
}

Vec2 groundUv(const Vec3& p) {
  return {p.x / RoadMesh::kGroundTexture, p.z / RoadMesh::kGroundTexture};
}

Row shoulderRow(const RoadSurface::Frame& f, const Vec3& from, const Vec3& to) {
  const Vec3 normal = cross(f.forward, to - from).normalized();
  return {{from, to}, normal, {groundUv(from), groundUv(to)}};
}

}  // namespace

std::vector<float> RoadMesh::rowDistances(const RoadSurface& road) {
  const int n = std::max(3, static_cast<int>(std::ceil(road.length() / kStep)));
  std::vector<float> out;
  for (int i = 0; i <= n; ++i)
    out.push_back(road.length() * static_cast<float>(i) / static_cast<float>(n));
  for (const RoadSurface::Jump& j : road.jumps()) addJumpCorners(j, out);
  std::sort(out.begin(), out.end());
  std::vector<float> kept;
  for (float s : out) {
    if (kept.empty() || s - kept.back() > 0.25f) kept.push_back(s);
  }
  return kept;
}

RoadMesh::Result RoadMesh::build(const RoadSurface& road, float shoulderWidth) {
  // The texture repeats a whole number of times around the loop, so the seam at the line matches.
  const float repeats = std::max(1.0f, std::round(road.length() / kTextureLength));
  const Vec3 drop(0.0f, -kShoulderDrop, 0.0f);
  std::vector<Row> surface, left, right;
  for (float s : rowDistances(road)) {
    const RoadSurface::Frame f = road.frameAt(s);
    const float half = f.width * 0.5f, v = s / road.length() * repeats;
    Row row{{}, f.up, {}};
    for (int lane = 0; lane <= kLanes; ++lane) {
      row.points.push_back(f.point(-half + f.width * static_cast<float>(lane) / kLanes));
      row.uvs.push_back({static_cast<float>(lane) / kLanes, v});
    }
    surface.push_back(row);
    left.push_back(shoulderRow(f, f.point(-half - shoulderWidth) + drop, f.point(-half)));
    right.push_back(shoulderRow(f, f.point(half), f.point(half + shoulderWidth) + drop));
  }
  Result out;
  for (size_t first = 0; first + 1 < surface.size(); first += kPieceRows) {
    const size_t last = std::min(first + kPieceRows, surface.size() - 1);
    MeshBuilder road, shoulders;
    ribbon(road, surface, first, last);
    ribbon(shoulders, left, first, last);
    ribbon(shoulders, right, first, last);
    out.surfaces.push_back(road.build("RoadSurface"));
    out.shoulders.push_back(shoulders.build("RoadShoulders"));
  }
  return out;
}

}  // namespace dg
