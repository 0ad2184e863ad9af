#pragma once
// Meshes on the graphics card. A mesh is uploaded the first time it is drawn and again
// whenever its revision changes; one no renderer has drawn for a while, or whose last owner
// let it go, is freed. Large meshes (track terrain) are cut into chunks by area on upload,
// each with its own bounds, so the parts out of view are skipped.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Bounds.h"

namespace dg {

struct Mesh;

struct MeshChunk {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Bounds bounds;  // in the mesh's own space
};

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  uint64_t revision = 0;
  Bounds bounds;
  std::vector<MeshChunk> chunks;  // at least one
  std::weak_ptr<const Mesh> source;
  int64_t lastUsedFrame = 0;
};

class MeshCache {
 public:
  // Triangles above which a mesh is cut into chunks, and the aim for each chunk's size.
  static constexpr size_t kChunkAbove = 8192;
  static constexpr size_t kTrianglesPerChunk = 2048;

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
