#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace dg {

namespace {

// Scaled vertices and checked indices, kept alive as long as the shape that points into them.
struct TriangleSoup {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

void logError(const std::string& line) {
  if (Engine::exists()) Engine::current().log().error(line);
}

std::unique_ptr<TriangleSoup> soupOf(const Mesh& mesh, const Vec3& scale) {
  auto soup = std::make_unique<TriangleSoup>();
  for (const Vec3& p : mesh.positions) {
    soup->vertices.insert(soup->vertices.end(), {p.x * scale.x, p.y * scale.y, p.z * scale.z});
  }
  const size_t vertexCount = mesh.positions.size();
  size_t skipped = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
      ++skipped;
      continue;
    }
    soup->indices.insert(soup->indices.end(),
                         {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
  }
  if (skipped > 0) {
    logError("Mesh collider \"" + mesh.name + "\": " + std::to_string(skipped) +
             " triangles with indices past its " + std::to_string(vertexCount) +
             " vertices were skipped");
  }
  return soup;
}

// A concave mesh shape that owns the triangles it points into (the soup is built first).
class OwnedTriangleMesh : private std::unique_ptr<TriangleSoup>, public btBvhTriangleMeshShape {
 public:
  explicit OwnedTriangleMesh(std::unique_ptr<TriangleSoup> soup)
      : std::unique_ptr<TriangleSoup>(std::move(soup)),
        btBvhTriangleMeshShape(attach(**this), true) {}

 private:
  static btTriangleIndexVertexArray* attach(TriangleSoup& s) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(s.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(s.vertices.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.vertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    s.array.addIndexedMesh(part, PHY_INTEGER);
    setBounds(s);
    return &s.array;
  }
  // The box round the vertices the triangles use, as Bullet would find it with six passes
  // over every triangle (a track's ground has tens of thousands).
  static void setBounds(TriangleSoup& s) {
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (int index : s.indices) {
      const btScalar* v = &s.vertices[static_cast<size_t>(index) * 3];
      const btVector3 p(v[0], v[1], v[2]);
      lo.setMin(p);
      hi.setMax(p);
    }
    s.array.setPremadeAabb(lo, hi);
  }
};

std::unique_ptr<btCollisionShape> hullOf(const TriangleSoup& soup) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (size_t i = 0; i < soup.vertices.size(); i += 3) {
    hull->addPoint(btVector3(soup.vertices[i], soup.vertices[i + 1], soup.vertices[i + 2]), false);
  }
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  return hull;
}

}  // namespace

void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

void MeshCollider::setConvex(bool on) {
  convex_ = on;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale) const {
  const ShapeJob job = shapeJob(scale);
  return job ? job() : nullptr;
}

// The triangles are checked and copied here; the hull or the triangles' tree (Bullet sorts
// every triangle into it, the slow part) is made by the job.
Collider::ShapeJob MeshCollider::shapeJob(const Vec3& scale) const {
  if (!mesh_) return {};
  auto soup = std::make_shared<std::unique_ptr<TriangleSoup>>(soupOf(*mesh_, scale));
  if ((*soup)->indices.empty()) {
    logError("Mesh collider \"" + mesh_->name + "\" has no triangles to collide with");
    return {};
  }
  const bool hull = convex_ || attachedRigidbody();
  return [soup, hull]() -> std::unique_ptr<btCollisionShape> {
    if (hull) return hullOf(**soup);
    return std::make_unique<OwnedTriangleMesh>(std::move(*soup));
  };
}

float MeshCollider::volume(const Vec3& scale) const {
  if (!mesh_) return 0.0f;
  const Vec3 s = dg::scale(mesh_->bounds().size(), scale);
  return std::fabs(s.x * s.y * s.z);
}

Vec3 MeshCollider::localCenter() const {
  return Vec3();
}

}  // namespace dg
