/*
 * Keeps meshes on the graphics card, keyed by their address. get() decides whether the stored copy
 * still fits; if not, upload() has the indices chunked, interleaves the attributes and refills the
 * buffers. evictUnusedSince() and the destructor pass entries to release(). Uploading and
 * releasing need the OpenGL ES context that owns the buffers to be current.
 */
#include "platform/render/MeshCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/ShaderProgram.h"

namespace dg {

namespace {

// 28 bytes a vertex: the position in floats, the normal in signed bytes (a direction needs no
// more), the texture coordinate in floats (tiled ground runs far past 1) and the colour in bytes.
struct Vertex {
  float position[3];
  int8_t normal[4];
  float uv[2];
  uint8_t color[4];
};
// upload() takes its stride and offsets from this struct: 12 + 4 + 8 + 4 bytes, with no padding.
static_assert(sizeof(Vertex) == 28);

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Scaling by 127 maps -1 to -127 and 1 to 127, so opposite directions stay exact opposites.
int8_t toSignedByte(float v) {
  return static_cast<int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
}

std::vector<Vertex> interleave(const Mesh& mesh) {
  const size_t n = mesh.positions.size();
  std::vector<Vec3> normals = mesh.normals;
  // Normals that do not match the vertex count are computed on a copy, because the caller's mesh
  // is const and raising its revision would ask for another upload.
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
    v.normal[0] = toSignedByte(normals[i].x), v.normal[1] = toSignedByte(normals[i].y),
    v.normal[2] = toSignedByte(normals[i].z), v.normal[3] = 0;
    const Vec2 uv = mesh.uvs.size() == n ? mesh.uvs[i] : Vec2{};
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    const Color c = mesh.colors.size() == n ? mesh.colors[i] : Color::white();
    v.color[0] = toByte(c.r), v.color[1] = toByte(c.g), v.color[2] = toByte(c.b),
    v.color[3] = toByte(c.a);
  }
  return out;
}

// Indices in two bytes when every vertex number fits, else four.
void uploadIndices(const std::vector<uint32_t>& indices, size_t vertexCount, GpuMesh& gpu) {
  // With 65535 vertices the highest index is 65534, which still fits in two bytes.
  if (vertexCount <= 0xFFFF) {
    const std::vector<uint16_t> shorts(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * 2), shorts.data(),
                 GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_SHORT;
    gpu.indexSize = 2;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_INT;
    gpu.indexSize = 4;
  }
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
}

const GpuMesh* MeshCache::get(const std::shared_ptr<const Mesh>& mesh, int64_t frame) {
  if (!mesh || mesh->indices.size() < 3 || mesh->positions.empty()) return nullptr;
  // The first request makes an empty entry, whose zero vertexArray forces the upload below. The
  // returned pointer holds until the entry is erased, since unordered_map does not move its
  // elements when it grows.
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
    // With frame 100, an entry last used in frame 99 is freed and one used in frame 100 stays. An
    // expired source is freed whatever its frame.
    if (it->second.lastUsedFrame < frame || it->second.source.expired()) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
  // The names are made once; a later upload refills the same buffers.
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  ChunkedIndices chunked = MeshChunker::chunk(mesh);
  const std::vector<uint32_t>& indices = chunked.indices;
  gpu.bounds = mesh.bounds();
  gpu.chunks = std::move(chunked.chunks);
  const std::vector<Vertex> vertices = interleave(mesh);
  // The vertex array must be bound first, because it records the index buffer and the attribute
  // layout set below. Unbinding it at the end keeps later index buffer binds from changing it.
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  uploadIndices(indices, vertices.size(), gpu);
  using Stored = ShaderProgram::Stored;
  ShaderProgram::attribute(0, 3, Stored::Floats, sizeof(Vertex), offsetof(Vertex, position));
  ShaderProgram::attribute(1, 3, Stored::SignedUnitBytes, sizeof(Vertex), offsetof(Vertex, normal));
  ShaderProgram::attribute(2, 2, Stored::Floats, sizeof(Vertex), offsetof(Vertex, uv));
  ShaderProgram::attribute(3, 4, Stored::UnitBytes, sizeof(Vertex), offsetof(Vertex, color));
  glBindVertexArray(0);
  gpu.revision = mesh.revision;
}

void MeshCache::release(GpuMesh& gpu) {
  if (!gpu.vertexArray) return;
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  // Zero marks the entry as released, so a second call returns early.
  gpu.vertexArray = gpu.vertexBuffer = gpu.indexBuffer = 0;
}

}  // namespace dg
