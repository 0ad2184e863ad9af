#pragma once
// Meshes on the graphics card. A mesh is uploaded the first time it is drawn and again
// whenever its revision changes; one no renderer has drawn for a while, or whose last owner
// let it go, is freed. Large meshes (track terrain) are cut into chunks on upload (see
// MeshChunker), so the parts out of view are skipped and far ones drawn coarse. On the card a
// vertex takes 28 bytes and an index two, where the mesh has few enough vertices.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/MeshChunker.h"

namespace dg {

struct Mesh;

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  unsigned indexType = 0;  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT
  unsigned indexSize = 4;  // bytes
  uint64_t revision = 0;
  Bounds bounds;
  std::vector<MeshChunk> chunks;  // none when it has no valid triangle
  std::weak_ptr<const Mesh> source;
  int64_t lastUsedFrame = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The uploaded mesh, uploading it first if needed; null for a mesh with no triangles.
  const GpuMesh* get(const std::shared_ptr<const Mesh>& mesh, int64_t frame);
  // Frees meshes not drawn since the given frame or no longer owned by anyone.
  void evictUnusedSince(int64_t frame);
  size_t size() const { return meshes_.size(); }

 private:
  void upload(const Mesh& mesh, GpuMesh& gpu);
  void release(GpuMesh& gpu);

  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace dg
