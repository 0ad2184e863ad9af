/*
 * Builds each primitive from scratch in a local MeshBuilder and returns its mesh by value. Round
 * shapes walk around their axis one segment at a time, using the shared helpers for angles, points
 * and texture coordinates, while the flat-sided ones list their corners for flatPolygon. Corner
 * order decides which way a face points, so reordering the arguments of a quad, triangle or
 * polygon can turn it inside out.
 */
#include "content/geometry/Shapes.h"

#include <cmath>

#include "content/geometry/MeshBuilder.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quat.h"

namespace dg::shapes {

namespace {

// Angle 0 lies on +Z and grows towards +X. The winding of the cylinder, sphere and cone relies on
// this direction. With radius 1 and y 0 it doubles as an outward normal.
Vec3 onCircle(float radius, float y, float angle) {
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

float step(int segments) {
  return 2.0f * math::kPi / static_cast<float>(segments);
}

// The closing edge passes i = segments and gets U = 1, not 0, so the last segment doesn't run the
// whole texture backwards.
Vec2 uvAround(int i, int segments, float v) {
  return {static_cast<float>(i) / static_cast<float>(segments), v};
}

}  // namespace

Mesh box(const Vec3& size) {
  const Vec3 h = size * 0.5f;
  MeshBuilder b;
  // Corners 0 to 3 go round the -Z side, and adding 4 gives the same corner on the +Z side.
  const Vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                     {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  b.flatPolygon({c[3], c[7], c[6], c[2]});  // top
  b.flatPolygon({c[0], c[1], c[5], c[4]});  // bottom
  b.flatPolygon({c[1], c[2], c[6], c[5]});  // right
  b.flatPolygon({c[0], c[4], c[7], c[3]});  // left
  b.flatPolygon({c[4], c[5], c[6], c[7]});  // front
  b.flatPolygon({c[0], c[3], c[2], c[1]});  // back
  return b.mesh();
}

// Side vertices carry radial normals, so neighbouring segments shade as one curve. The caps add
// vertices of their own with vertical normals, which keeps the rims sharp.
Mesh cylinder(float radius, float height, int segments) {
  MeshBuilder b;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = step(segments) * static_cast<float>(i), a1 = a0 + step(segments);
    const Vec3 n0 = onCircle(1.0f, 0.0f, a0), n1 = onCircle(1.0f, 0.0f, a1);
    const uint32_t lower1 = b.vertex(onCircle(radius, y0, a1), n1, uvAround(i + 1, segments, 0.0f));
    const uint32_t upper1 = b.vertex(onCircle(radius, y1, a1), n1, uvAround(i + 1, segments, 1.0f));
    const uint32_t upper0 = b.vertex(onCircle(radius, y1, a0), n0, uvAround(i, segments, 1.0f));
    const uint32_t lower0 = b.vertex(onCircle(radius, y0, a0), n0, uvAround(i, segments, 0.0f));
    b.quad(lower1, upper1, upper0, lower0);
    const Vec2 mid(0.5f, 0.5f);
    const uint32_t top = b.vertex({0, y1, 0}, Vec3::up(), mid);
    // The caps take their colour from the single texture point at mid. The bottom cap swaps a0 and
    // a1 because it is seen from below.
    b.triangle(top, b.vertex(onCircle(radius, y1, a0), Vec3::up(), mid),
               b.vertex(onCircle(radius, y1, a1), Vec3::up(), mid));
    const uint32_t bottom = b.vertex({0, y0, 0}, Vec3::down(), mid);
    b.triangle(bottom, b.vertex(onCircle(radius, y0, a1), Vec3::down(), mid),
               b.vertex(onCircle(radius, y0, a0), Vec3::down(), mid));
  }
  return b.mesh();
}

Mesh cylinderBetween(const Vec3& a, const Vec3& b, float radius, int segments) {
  const float length = distance(a, b);
  MeshBuilder out;
  // The cylinder is made upright around the origin, so turning it from up to b - a and moving it
  // to the midpoint puts its ends on a and b. The unit scale leaves radius and normals alone.
  const Quat turn = Quat::fromToRotation(Vec3::up(), b - a);
  out.append(cylinder(radius, length, segments), Mat4::trs((a + b) * 0.5f, turn, Vec3::one()));
  return out.mesh();
}

Mesh sphere(float radius, int rings, int segments) {
  MeshBuilder b;
  auto point = [&](int ring, int i) {
    // Latitude runs from +90 degrees at ring 0 to -90 at the last ring; 8 rings are 22.5 degrees
    // apart. V therefore grows downwards, unlike on the cylinder.
    const float lat =
        math::kPi * 0.5f - math::kPi * static_cast<float>(ring) / static_cast<float>(rings);
    const Vec3 n = onCircle(std::cos(lat), std::sin(lat), step(segments) * static_cast<float>(i));
    return b.vertex(n * radius, n,
                    uvAround(i, segments, static_cast<float>(ring) / static_cast<float>(rings)));
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t lower1 = point(ring + 1, i + 1), upper1 = point(ring, i + 1);
      const uint32_t upper0 = point(ring, i), lower0 = point(ring + 1, i);
      // At the poles two corners of the cell coincide, so one of its two triangles would have no
      // area and is left out. With 8 rings and 12 segments that makes 14 triangles per segment,
      // 168 in all.
      if (ring > 0) b.triangle(lower1, upper1, upper0);
      if (ring < rings - 1) b.triangle(lower1, upper0, lower0);
    }
  }
  return b.mesh();
}

Mesh cone(float radius, float height, int segments) {
  MeshBuilder b;
  // Half the angle at the apex, which is also how far the side normal tilts up. Radius 3 and
  // height 4 give a normal 0.8 outwards and 0.6 up, at right angles to a side that goes 3 in and 4
  // up.
  const float slant = std::atan2(radius, height);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step(segments) * static_cast<float>(i), a1 = a0 + step(segments);
    const float mid = (a0 + a1) * 0.5f;
    const Vec3 n = onCircle(std::cos(slant), std::sin(slant), mid);
    // All three corners share the normal at the middle of the segment, so each side is shaded as a
    // facet. The apex needs a new vertex each time because that normal changes.
    b.triangle(b.vertex(onCircle(radius, 0, a1), n, uvAround(i + 1, segments, 0.0f)),
               b.vertex({0, height, 0}, n, uvAround(i, segments, 1.0f)),
               b.vertex(onCircle(radius, 0, a0), n, uvAround(i, segments, 0.0f)));
    const Vec2 centre(0.5f, 0.5f);
    b.triangle(b.vertex({0, 0, 0}, Vec3::down(), centre),
               b.vertex(onCircle(radius, 0, a1), Vec3::down(), centre),
               b.vertex(onCircle(radius, 0, a0), Vec3::down(), centre));
  }
  return b.mesh();
}

Mesh wedge(float length, float width, float height) {
  const float x = width * 0.5f, z = length * 0.5f;
  const Vec3 lowLeft{-x, 0, -z}, lowRight{x, 0, -z}, backLeft{-x, 0, z}, backRight{x, 0, z};
  const Vec3 topLeft{-x, height, z}, topRight{x, height, z};
  MeshBuilder b;
  // The first three corners set the normal. For length 4, width 2 and height 1 their cross product
  // is (0, 8, -2): up and back towards the low end.
  b.flatPolygon({lowLeft, topLeft, topRight, lowRight});    // riding face
  b.flatPolygon({backRight, topRight, topLeft, backLeft});  // drop at the lip
  b.flatPolygon({lowLeft, lowRight, backRight, backLeft});  // underside
  b.flatPolygon({lowRight, topRight, backRight});           // right side
  b.flatPolygon({lowLeft, backLeft, topLeft});              // left side
  return b.mesh();
}

Mesh tyre(float radius, float innerRadius, float width, float sidewallV, int segments) {
  MeshBuilder b;
  const float x = width * 0.5f;
  // Around the X axis: angle a puts a point at (y, z) = (sin a, cos a) * r.
  auto at = [](float side, float r, float a) {
    return Vec3(side, r * std::sin(a), r * std::cos(a));
  };
  for (int i = 0; i < segments; ++i) {
    const float a0 = step(segments) * static_cast<float>(i), a1 = a0 + step(segments);
    const float u0 = static_cast<float>(i) / static_cast<float>(segments),
                u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    // Side 0 and radius 1 make at() return the unit radial direction. The tread uses it as it is;
    // the inner band negates it and reverses the corners to face the axle.
    const Vec3 n0 = at(0, 1, a0), n1 = at(0, 1, a1);
    b.quad(b.vertex(at(-x, radius, a0), n0, {u0, sidewallV}),
           b.vertex(at(x, radius, a0), n0, {u0, 1.0f}), b.vertex(at(x, radius, a1), n1, {u1, 1.0f}),
           b.vertex(at(-x, radius, a1), n1, {u1, sidewallV}));
    b.quad(b.vertex(at(-x, innerRadius, a1), -n1, {u1, 0}),
           b.vertex(at(x, innerRadius, a1), -n1, {u1, 0}),
           b.vertex(at(x, innerRadius, a0), -n0, {u0, 0}),
           b.vertex(at(-x, innerRadius, a0), -n0, {u0, 0}));
    // All four corners of a side piece share one texture point, so it gets a single colour:
    // sidewallV 0.2 samples V = 0.1.
    const Vec2 side(u0, sidewallV * 0.5f);
    for (float s : {-1.0f, 1.0f}) {
      const Vec3 n(s, 0, 0);
      const uint32_t o0 = b.vertex(at(s * x, radius, a0), n, side),
                     o1 = b.vertex(at(s * x, radius, a1), n, side);
      const uint32_t i0 = b.vertex(at(s * x, innerRadius, a0), n, side),
                     i1 = b.vertex(at(s * x, innerRadius, a1), n, side);
      // The two sides mirror each other, so the same corner order would leave one of them facing
      // inwards.
      if (s > 0)
        b.quad(i1, o1, o0, i0);
      else
        b.quad(i0, o0, o1, i1);
    }
  }
  return b.mesh();
}

Mesh pennant(float length, float height) {
  const Vec3 top{0, height * 0.5f, 0}, bottom{0, -height * 0.5f, 0}, tip{length, 0, 0};
  MeshBuilder b;
  // Two triangles in the same place with opposite corner orders: the first faces -Z, the second
  // +Z.
  b.flatPolygon({bottom, top, tip});
  b.flatPolygon({bottom, tip, top});
  return b.mesh();
}

}  // namespace dg::shapes
