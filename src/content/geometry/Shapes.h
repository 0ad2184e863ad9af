#pragma once
// Small closed solids the builders put models and scenery together from. Each is centred as
// stated, faces outward (clockwise seen from outside) and carries normals and texture
// coordinates. Use MeshBuilder::append with a transform to place them; keep such transforms
// to rotation, translation and uniform scale so the normals stay right.

#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg::shapes {

// A box of the given size centred on the origin.
Mesh box(const Vec3& size);
// An upright cylinder (axis Y) centred on the origin.
Mesh cylinder(float radius, float height, int segments = 12);
// A cylinder whose axis runs from a to b.
Mesh cylinderBetween(const Vec3& a, const Vec3& b, float radius, int segments = 8);
// A sphere centred on the origin.
Mesh sphere(float radius, int rings = 8, int segments = 12);
// An upright cone standing on the origin, apex at (0, height, 0).
Mesh cone(float radius, float height, int segments = 10);
// A ramp on the ground plane: it rises along +Z from 0 at z = -length/2 to height at
// z = +length/2, where a vertical face drops back to the ground.
Mesh wedge(float length, float width, float height);
// A tyre turning about the X axis: a tread band (texture V from sidewallV to 1 around it) and
// two flat sides between innerRadius and radius that sample texture V = sidewallV / 2.
Mesh tyre(float radius, float innerRadius, float width, float sidewallV, int segments = 16);
// A flat triangle flag in the XY plane, pole side at x = 0, seen from both sides.
Mesh pennant(float length, float height);

}  // namespace dg::shapes
