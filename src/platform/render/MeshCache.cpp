#include "platform/render/MeshCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Mesh.h"

namespace dg {

namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::vector<Vertex> interleave(const Mesh& mesh) {
  const size_t n = mesh.positions.size();
  std::vector<Vec3> normals = mesh.normals;
  if (normals.size() != n) {
    Mesh copy;
    copy.positions = mesh.positions;
    copy.indices = mesh.indices;
    copy.recalculateNormals();
    normals = std::move(copy.normals);
  }
  std::vector<Vertex> out(n);
  for (size_t i = 0; i < n; ++i) {
    Vertex& v = out[i];
    const Vec3& p = mesh.positions[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = normals[i].x, v.normal[1] = normals[i].y, v.normal[2] = normals[i].z;
    const Vec2 uv = mesh.uvs.size() == n ? mesh.uvs[i] : Vec2{};
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    const Color c = mesh.colors.size() == n ? mesh.colors[i] : Color::white();
    v.color[0] = toByte(c.r), v.color[1] = toByte(c.g), v.color[2] = toByte(c.b),
    v.color[3] = toByte(c.a);
  }
  return out;
}

Bounds boundsOfTriangles(const Mesh& mesh, const std::vector<uint32_t>& indices, size_t first,
                         size_t count) {
  Vec3 lo = mesh.positions[indices[first]], hi = lo;
  for (size_t i = first; i < first + count; ++i) {
    const Vec3& p = mesh.positions[indices[i]];
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return Bounds::fromMinMax(lo, hi);
}

// Sorts the triangles into a grid of cells over the mesh's ground plan (X and Z) and makes
// one chunk of each cell, so the chunks are compact areas.
std::vector<MeshChunk> cutIntoChunks(const Mesh& mesh, std::vector<uint32_t>& indices,
                                     const Bounds& bounds) {
  const size_t triangles = indices.size() / 3;
  const int side = std::max(1, static_cast<int>(std::ceil(
                                   std::sqrt(static_cast<double>(triangles) /
                                             MeshCache::kTrianglesPerChunk))));
  const Vec3 lo = bounds.min(), size = bounds.size();
  auto cellOf = [&](size_t t) {
    const Vec3 c = (mesh.positions[indices[t * 3]] + mesh.positions[indices[t * 3 + 1]] +
                    mesh.positions[indices[t * 3 + 2]]) / 3.0f;
    const int cx = size.x > 0 ? std::min(side - 1, static_cast<int>((c.x - lo.x) / size.x * side)) : 0;
    const int cz = size.z > 0 ? std::min(side - 1, static_cast<int>((c.z - lo.z) / size.z * side)) : 0;
    return cz * side + cx;
  };
  std::vector<std::vector<uint32_t>> cells(static_cast<size_t>(side * side));
  for (size_t t = 0; t < triangles; ++t) {
    auto& cell = cells[static_cast<size_t>(cellOf(t))];
    cell.insert(cell.end(), indices.begin() + static_cast<long>(t * 3),
                indices.begin() + static_cast<long>(t * 3 + 3));
  }
  std::vector<MeshChunk> chunks;
  indices.clear();
  for (const auto& cell : cells) {
    if (cell.empty()) continue;
    MeshChunk chunk;
    chunk.firstIndex = static_cast<uint32_t>(indices.size());
    chunk.indexCount = static_cast<uint32_t>(cell.size());
    indices.insert(indices.end(), cell.begin(), cell.end());
    chunk.bounds = boundsOfTriangles(mesh, indices, chunk.firstIndex, chunk.indexCount);
    chunks.push_back(chunk);
  }
  return chunks;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
}

const GpuMesh* MeshCache::get(const std::shared_ptr<const Mesh>& mesh, int64_t frame) {
  if (!mesh || mesh->indices.size() < 3 || mesh->positions.empty()) return nullptr;
  GpuMesh& gpu = meshes_[mesh.get()];
  // A new mesh at the address of a freed one must not reuse the old upload.
  const bool sameOwner = !gpu.source.owner_before(mesh) && !mesh.owner_before(gpu.source);
  if (!gpu.vertexArray || gpu.revision != mesh->revision || !sameOwner) {
    upload(*mesh, gpu);
    gpu.source = mesh;
  }
  gpu.lastUsedFrame = frame;
  return &gpu;
}

void MeshCache::evictUnusedSince(int64_t frame) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.lastUsedFrame < frame || it->second.source.expired()) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  std::vector<uint32_t> indices = mesh.indices;
  indices.resize(indices.size() / 3 * 3);
  const uint32_t vertexCount = static_cast<uint32_t>(mesh.positions.size());
  std::erase_if(indices, [vertexCount](uint32_t i) { return i >= vertexCount; });
  indices.resize(indices.size() / 3 * 3);
  gpu.bounds = mesh.bounds();
  gpu.chunks.clear();
  if (indices.size() / 3 > kChunkAbove) {
    gpu.chunks = cutIntoChunks(mesh, indices, gpu.bounds);
  } else if (!indices.empty()) {
    gpu.chunks.push_back({0, static_cast<uint32_t>(indices.size()), gpu.bounds});
  }
  const std::vector<Vertex> vertices = interleave(mesh);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  gpu.revision = mesh.revision;
}

void MeshCache::release(GpuMesh& gpu) {
  if (!gpu.vertexArray) return;
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu.vertexArray = gpu.vertexBuffer = gpu.indexBuffer = 0;
}

}  // namespace dg
