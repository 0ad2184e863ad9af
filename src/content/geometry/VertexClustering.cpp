#include "content/geometry/VertexClustering.h"

#include <cmath>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace dg {

namespace {

// One key per cell and group (below 16); cells are counted from far below the model so the
// coordinates stay positive within 19 bits each (kilometres at centimetre cells).
uint64_t keyOf(const Vec3& p, float cell, uint8_t group) {
  constexpr int64_t kOffset = 1 << 18;
  const auto at = [&](float v) {
    return static_cast<uint64_t>(static_cast<int64_t>(std::floor(v / cell)) + kOffset) & 0x7FFFF;
  };
  const uint64_t cellKey = (at(p.x) << 38) | (at(p.y) << 19) | at(p.z);
  return (cellKey << 4) | static_cast<uint64_t>(group & 15);
}

struct Cluster {
  Vec3 positionSum, normalSum;
  int members = 0;
  uint8_t group = 0;
};

// A triangle's corners turned to start at the lowest index, so the same triangle met twice
// (two coplanar faces merged onto the same vertices) is kept once; its mirror stays.
std::tuple<uint32_t, uint32_t, uint32_t> canonical(uint32_t a, uint32_t b, uint32_t c) {
  if (b < a && b < c) return {b, c, a};
  if (c < a && c < b) return {c, a, b};
  return {a, b, c};
}

struct TripleHash {
  size_t operator()(const std::tuple<uint32_t, uint32_t, uint32_t>& t) const {
    const auto [a, b, c] = t;
    return (static_cast<size_t>(a) * 73856093u) ^ (static_cast<size_t>(b) * 19349663u) ^
           (static_cast<size_t>(c) * 83492791u);
  }
};

}  // namespace

GroupedMesh VertexClustering::simplify(const GroupedMesh& detailed, float cell) {
  const Mesh& in = detailed.mesh;
  const size_t n = in.positions.size();
  const bool hasNormals = in.normals.size() == n;
  std::unordered_map<uint64_t, uint32_t> clusterOfKey;
  std::vector<Cluster> clusters;
  std::vector<uint32_t> clusterOf(n);
  for (size_t v = 0; v < n; ++v) {
    const Vec3 normal = hasNormals ? in.normals[v] : Vec3::up();
    const uint8_t group = v < detailed.groups.size() ? detailed.groups[v] : 0;
    const uint64_t key = keyOf(in.positions[v], cell, group);
    const auto [it, added] = clusterOfKey.emplace(key, static_cast<uint32_t>(clusters.size()));
    if (added) clusters.push_back({{}, {}, 0, group});
    Cluster& c = clusters[it->second];
    c.positionSum += in.positions[v];
    c.normalSum += normal;
    ++c.members;
    clusterOf[v] = it->second;
  }
  GroupedMesh out;
  out.mesh.name = in.name;
  for (const Cluster& c : clusters) {
    out.mesh.positions.push_back(c.positionSum / static_cast<float>(c.members));
    const Vec3 normal = c.normalSum.normalized();
    out.mesh.normals.push_back(normal == Vec3::zero() ? Vec3::up() : normal);
    out.groups.push_back(c.group);
  }
  std::unordered_set<std::tuple<uint32_t, uint32_t, uint32_t>, TripleHash> kept;
  for (size_t t = 0; t + 2 < in.indices.size(); t += 3) {
    if (in.indices[t] >= n || in.indices[t + 1] >= n || in.indices[t + 2] >= n) continue;
    const uint32_t a = clusterOf[in.indices[t]], b = clusterOf[in.indices[t + 1]],
                   c = clusterOf[in.indices[t + 2]];
    if (a == b || b == c || a == c || !kept.insert(canonical(a, b, c)).second) continue;
    out.mesh.indices.insert(out.mesh.indices.end(), {a, b, c});
  }
  return out;
}

}  // namespace dg
