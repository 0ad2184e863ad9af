/*
 * Finds a mesh's box, makes smooth normals and joins meshes. Both methods that change data raise
 * revision, which MeshCache compares with its uploaded copy; code that edits the vectors directly
 * must raise it too, or the old upload stays in use.
 */
#include "platform/render/Mesh.h"

namespace dg {

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  Vec3 lo = positions[0], hi = positions[0];
  for (const Vec3& p : positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return Bounds::fromMinMax(lo, hi);
}

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vec3::zero());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalized on purpose: the length is twice the triangle's area, so legs of 2 and 3 at
    // a right angle add a vector of length 6.
    const Vec3 n = cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = n.normalized();
  ++revision;
}

namespace {
template <class T>
void appendAttribute(std::vector<T>& mine, size_t myVertices, const std::vector<T>& theirs,
                     size_t theirVertices) {
  // A mesh with no vertices yet passes its half of the test (0 == 0), so it takes on the other's
  // attributes.
  if (mine.size() == myVertices && theirs.size() == theirVertices) {
    mine.insert(mine.end(), theirs.begin(), theirs.end());
  } else {
    mine.clear();
  }
}
}  // namespace

void Mesh::append(const Mesh& other) {
  // Counted before positions grows: with 4 vertices here, the other's index 2 becomes 6.
  const size_t mine = positions.size(), theirs = other.positions.size();
  appendAttribute(normals, mine, other.normals, theirs);
  appendAttribute(uvs, mine, other.uvs, theirs);
  appendAttribute(colors, mine, other.colors, theirs);
  const auto base = static_cast<uint32_t>(mine);
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  for (uint32_t i : other.indices) indices.push_back(base + i);
  ++revision;
}

}  // namespace dg
