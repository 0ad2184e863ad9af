#pragma once
// Cuts a large mesh (track terrain, a track's trees or fences merged into one) into chunks by
// area, so the drawing code can skip the chunks out of view, and gives each chunk of ground
// (every triangle facing up) a coarse version for when it is far away: its vertices are
// merged into a few per cell of a grid (vertex clustering), except those on the chunk's
// outline, so coarse and fine neighbours still meet without cracks. Solids (trees, boxes)
// keep their one version: merging their vertices would crush their shapes. Works on the
// indices alone; the vertices stay as they are.

#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"

namespace dg {

struct Mesh;

struct MeshChunk {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  uint32_t coarseFirst = 0;  // the coarse version (the fine one again for solids)
  uint32_t coarseCount = 0;
  Bounds bounds;           // in the mesh's own space
  float triangleSize = 0;  // typical edge of a fine triangle, metres
};

struct ChunkedIndices {
  std::vector<uint32_t> indices;
  std::vector<MeshChunk> chunks;
};

class MeshChunker {
 public:
  // Triangles above which a mesh is cut, and the aim for each chunk's size. Small chunks
  // let the views and the shadow map skip more of what they do not see; on a software
  // renderer a triangle sent costs more than the extra draw call.
  static constexpr size_t kCutAbove = 1024;
  static constexpr size_t kTrianglesPerChunk = 256;
  // Cells across a chunk for its coarse version.
  static constexpr int kCoarseCells = 4;

  // The mesh's valid triangles as one chunk, or cut into chunks when it is large.
  static ChunkedIndices chunk(const Mesh& mesh);
};

}  // namespace dg
