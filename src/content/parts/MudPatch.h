#pragma once
// A patch of mud laid on a surface: a grid, rows along a path and columns across it, whose
// outer vertices fade out toward a wobbling outline (soft edges, drawn blended with the
// palette's mud material) and whose middle holds a wet, sky-grey sheen between the dark
// ruts. The caller says where the surface is; the patch lies just above it.

#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg {

class MudPatch {
 public:
  struct Point {
    Vec3 position;
    Vec3 up;
  };
  // The surface at `along` (metres, from `start` to `start + length`) and `across` (-1 at
  // one edge of the patch to 1 at the other).
  using Surface = std::function<Point(float along, float across)>;

  struct Look {
    Color dark = Color::rgb8(62, 42, 26);
    Color wet = Color::rgb8(112, 104, 98);
    float opacity = 0.95f;
    bool round = false;  // a pool's oval outline instead of a stretch's squared one
  };

  static std::shared_ptr<const Mesh> mesh(float start, float length, const Surface& surface,
                                          const Look& look);

  static constexpr float kLift = 0.04f;  // above the surface, so the patch is drawn on top
};

}  // namespace dg
