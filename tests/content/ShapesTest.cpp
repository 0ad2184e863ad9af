// The solids models are made of face outward (normal (b - a) x (c - a) points away from the
// centre), close up (every edge shared by two triangles) and carry normals pointing the same way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"

namespace dg {
namespace {

struct ShapeCase {
  const char* name;
  std::function<Mesh()> make;
  Vec3 inside;  // a point inside the solid
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

// Closed: every edge, matched by position, is used once in each direction.
void expectClosed(const Mesh& m) {
  auto key = [](const Vec3& p) {
    return std::make_tuple(std::lround(p.x * 1000), std::lround(p.y * 1000),
                           std::lround(p.z * 1000));
  };
  std::map<std::pair<decltype(key(Vec3())), decltype(key(Vec3()))>, int> edges;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      const auto from = key(m.positions[m.indices[i + e]]),
                 to = key(m.positions[m.indices[i + (e + 1) % 3]]);
      if (from == to) continue;
      ++edges[{from, to}];
      --edges[{to, from}];
    }
  }
  for (const auto& [edge, balance] : edges) EXPECT_EQ(balance, 0) << "an open edge";
}

class ShapesTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapesTest, TrianglesFaceOutward) {
  const Mesh m = GetParam().make();
  ASSERT_GT(m.triangleCount(), 0u);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
               c = m.positions[m.indices[i + 2]];
    const Vec3 n = cross(b - a, c - a);
    if (n.sqrMagnitude() < 1e-12f) continue;
    EXPECT_GT(dot(n, (a + b + c) / 3.0f - GetParam().inside), 0.0f)
        << "triangle " << i / 3 << " faces inward";
    EXPECT_GT(dot(m.normals[m.indices[i]], n), 0.0f)
        << "vertex normal of triangle " << i / 3 << " points inward";
  }
}

TEST_P(ShapesTest, SurfaceIsClosed) {
  expectClosed(GetParam().make());
}

const ShapeCase kShapes[] = {
    {"Box",
     [] {
       return shapes::box({2, 1, 3});
     },
     {0, 0, 0}},
    {"Cylinder", [] { return shapes::cylinder(0.5f, 2.0f, 9); }, {0, 0, 0}},
    {"Sphere", [] { return shapes::sphere(1.0f, 6, 10); }, {0, 0, 0}},
    {"Cone", [] { return shapes::cone(1.0f, 2.0f, 8); }, {0, 0.5f, 0}},
    {"Wedge", [] { return shapes::wedge(6.0f, 3.0f, 1.5f); }, {0, 0.5f, 1.5f}},
    {"CylinderBetween",
     [] {
       return shapes::cylinderBetween({1, 1, 1}, {2, 3, 0}, 0.3f);
     },
     {1.5f, 2, 0.5f}},
};

INSTANTIATE_TEST_SUITE_P(Solids, ShapesTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A tyre has a hole, so instead of a centre its analytic normals must agree with its winding.
TEST(TyreShapeTest, WindingAgreesWithNormalsAndSurfaceCloses) {
  const Mesh m = shapes::tyre(0.35f, 0.25f, 0.12f, 0.15f, 12);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
               c = m.positions[m.indices[i + 2]];
    EXPECT_GT(dot(cross(b - a, c - a), m.normals[m.indices[i]]), 0.0f) << "triangle " << i / 3;
  }
  expectClosed(m);
}

TEST(MeshBuilderTest, AppendMovesPartsAndKeepsWinding) {
  MeshBuilder b;
  b.append(shapes::box({1, 1, 1}), Mat4::trs({5, 0, 0}, Quat::euler(0, 90, 0), Vec3::one()));
  const Mesh& m = b.mesh();
  const Bounds bounds = m.bounds();
  EXPECT_NEAR(bounds.center.x, 5.0f, 1e-4f);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], c = m.positions[m.indices[i + 2]];
    const Vec3 n = cross(m.positions[m.indices[i + 1]] - a, c - a);
    EXPECT_GT(dot(n, a - Vec3(5, 0, 0)), 0.0f);
  }
}

}  // namespace
}  // namespace dg
