#pragma once
// Simple meshes made in code: boxes, flat grids and height-field grids (for ground), with
// normals and texture coordinates, front faces clockwise as the drawing code expects.

#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg {

class MeshShapes {
 public:
  // A box of the given size centred on the origin, texture coordinates 0..1 on each face.
  static std::shared_ptr<Mesh> box(Vec3 size, Color color = Color::white());
  // A cylinder along the X axis (a wheel on its axle), centred on the origin.
  static std::shared_ptr<Mesh> cylinder(float radius, float width, int segments,
                                        Color color = Color::white());
  // A grid in the XZ plane centred on the origin, cells x cells quads, facing up, with its
  // height at each point given by height(x, z) and texture coordinates one per metre.
  static std::shared_ptr<Mesh> ground(float width, float depth, int cells,
                                      const std::function<float(float, float)>& height = {});
};

}  // namespace dg
