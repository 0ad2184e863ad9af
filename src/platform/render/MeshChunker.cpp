/*
 * Rearranges a mesh's indices into chunks. chunk() drops invalid triangles, returns a small mesh
 * whole, and otherwise has cellsOf() sort the triangles into a grid by their centres. A cell that
 * passes facesUp() also goes through coarsen(), which leaves the vertices found by outline() in
 * place. Fine and coarse triangles share one index list, and each chunk holds its ranges in it.
 */
#include "platform/render/MeshChunker.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/Mesh.h"

namespace dg {

namespace {

// Needs at least one index, as it starts from the first. Only vertices these triangles use count,
// so a chunk's box can be far smaller than the mesh's.
Bounds boundsOf(const Mesh& mesh, const std::vector<uint32_t>& indices) {
  Vec3 lo = mesh.positions[indices.front()], hi = lo;
  for (uint32_t i : indices) {
    const Vec3& p = mesh.positions[i];
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return Bounds::fromMinMax(lo, hi);
}

// Triangles grouped into a side x side grid over the ground plan (X and Z) by their centres.
std::vector<std::vector<uint32_t>> cellsOf(const Mesh& mesh, const std::vector<uint32_t>& indices) {
  const size_t triangles = indices.size() / 3;
  // For example, 2048 triangles / 256 = 8, whose root 2.83 rounds up to 3, giving a 3 x 3 grid.
  const int side =
      std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triangles) /
                                                       MeshChunker::kTrianglesPerChunk))));
  const Bounds all = boundsOf(mesh, indices);
  const Vec3 lo = all.min(), size = all.size();
  const auto slot = [side](float v, float from, float span) {
    // With side 3 and a span of 90, an offset of 50 gives slot 1. An offset of 90 would give 3, so
    // it is held to 2. A flat span gives slot 0 instead of dividing by zero.
    return span > 0 ? std::min(side - 1, static_cast<int>((v - from) / span * side)) : 0;
  };
  std::vector<std::vector<uint32_t>> cells(static_cast<size_t>(side * side));
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* tri = &indices[t * 3];
    const Vec3 c =
        (mesh.positions[tri[0]] + mesh.positions[tri[1]] + mesh.positions[tri[2]]) / 3.0f;
    auto& cell =
        cells[static_cast<size_t>(slot(c.z, lo.z, size.z) * side + slot(c.x, lo.x, size.x))];
    cell.insert(cell.end(), tri, tri + 3);
  }
  // Empty cells must go, because boundsOf() reads the first index of each list.
  std::erase_if(cells, [](const auto& c) { return c.empty(); });
  return cells;
}

// The vertices on the chunk's outline: on an edge only one of its triangles has. They stay
// put, so the coarse version keeps the outline its neighbours (and the mesh's edge) meet.
std::unordered_set<uint32_t> outline(const std::vector<uint32_t>& tris) {
  std::unordered_map<uint64_t, int> edges;
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = tris[t + static_cast<size_t>(k)],
                     b = tris[t + static_cast<size_t>((k + 1) % 3)];
      // The smaller vertex number goes in the high half, so an edge has the same key whichever way
      // its triangle runs.
      ++edges[(static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b)];
    }
  }
  std::unordered_set<uint32_t> on;
  for (const auto& [edge, uses] : edges) {
    // In a quad of triangles 0, 1, 2 and 0, 2, 3 the edge 0-2 is used twice and skipped; the other
    // four put all its corners on the outline.
    if (uses != 1) continue;
    on.insert(static_cast<uint32_t>(edge >> 32));
    on.insert(static_cast<uint32_t>(edge & 0xFFFFFFFFu));
  }
  return on;
}

// The chunk's triangles with its inner vertices merged per grid cell; triangles that
// collapse are dropped.
std::vector<uint32_t> coarsen(const Mesh& mesh, const std::vector<uint32_t>& tris,
                              const Bounds& box) {
  const std::unordered_set<uint32_t> fixed = outline(tris);
  const Vec3 size = box.size(), lo = box.min();
  // The lower limit keeps the division below from hitting zero when the chunk has no extent in
  // plan.
  const float cell = std::max({size.x, size.z, 1e-3f}) / MeshChunker::kCoarseCells;
  std::unordered_map<int64_t, uint32_t> representative;
  std::vector<uint32_t> out;
  const auto merged = [&](uint32_t v) {
    if (fixed.count(v)) return v;
    const Vec3 p = (mesh.positions[v] - lo) / cell;
    // With cells of 10 m, a point at (25, 3, 12) from the corner falls in cell (2, 0, 1). Height
    // counts too, so vertices a cell or more apart in height are not merged.
    const int64_t key =
        (static_cast<int64_t>(std::floor(p.x)) * 4096 + static_cast<int64_t>(std::floor(p.y))) *
            4096 +
        static_cast<int64_t>(std::floor(p.z));
    // emplace keeps an existing entry, so the first inner vertex met in a cell stands for the
    // later ones. It is a vertex of the mesh, so none has to be added.
    return representative.emplace(key, v).first->second;
  };
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const uint32_t a = merged(tris[t]), b = merged(tris[t + 1]), c = merged(tris[t + 2]);
    if (a == b || b == c || a == c) continue;
    out.insert(out.end(), {a, b, c});
  }
  return out;
}

// Whether every triangle faces up (ground seen from above), so merging its vertices keeps
// its look from afar.
bool facesUp(const Mesh& mesh, const std::vector<uint32_t>& tris) {
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vec3& a = mesh.positions[tris[t]];
    // A vertical or zero-area triangle gives 0 and fails as well, so a single one keeps the whole
    // chunk fine.
    if (cross(mesh.positions[tris[t + 1]] - a, mesh.positions[tris[t + 2]] - a).y <= 0.0f)
      return false;
  }
  return true;
}

}  // namespace

ChunkedIndices MeshChunker::chunk(const Mesh& mesh) {
  ChunkedIndices out;
  const auto vertexCount = static_cast<uint32_t>(mesh.positions.size());
  std::vector<uint32_t> valid;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t* tri = &mesh.indices[t];
    // An index past the last vertex would make the helpers read outside positions, so its whole
    // triangle is dropped here, before they run.
    if (tri[0] < vertexCount && tri[1] < vertexCount && tri[2] < vertexCount)
      valid.insert(valid.end(), tri, tri + 3);
  }
  if (valid.empty()) return out;
  if (valid.size() / 3 <= kCutAbove) {
    const auto n = static_cast<uint32_t>(valid.size());
    // The coarse range is the fine one, and triangleSize stays 0.
    out.chunks.push_back({0, n, 0, n, boundsOf(mesh, valid), 0});
    out.indices = std::move(valid);
    return out;
  }
  for (const auto& cell : cellsOf(mesh, valid)) {
    MeshChunk chunk;
    chunk.bounds = boundsOf(mesh, cell);
    chunk.firstIndex = static_cast<uint32_t>(out.indices.size());
    chunk.indexCount = static_cast<uint32_t>(cell.size());
    const Vec3 size = chunk.bounds.size();
    // Two triangles make a square, so six indices do: 768 indices over 32 x 16 m are 128 squares
    // of 4 square metres, giving an edge of 2 m.
    chunk.triangleSize =
        std::sqrt(std::max(size.x * size.z, 1e-6f) / (static_cast<float>(cell.size()) / 6.0f));
    out.indices.insert(out.indices.end(), cell.begin(), cell.end());
    chunk.coarseFirst = chunk.firstIndex;
    chunk.coarseCount = chunk.indexCount;
    if (facesUp(mesh, cell)) {
      const std::vector<uint32_t> coarse = coarsen(mesh, cell, chunk.bounds);
      // Read after the fine indices went in, so the coarse range starts right behind them.
      chunk.coarseFirst = static_cast<uint32_t>(out.indices.size());
      chunk.coarseCount = static_cast<uint32_t>(coarse.size());
      out.indices.insert(out.indices.end(), coarse.begin(), coarse.end());
    }
    out.chunks.push_back(chunk);
  }
  return out;
}

}  // namespace dg
