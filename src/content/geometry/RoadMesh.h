#pragma once
// The drawn and ridden road of a track: the banked riding surface (road texture, U across the
// road and V along it) and the shoulders either side that slope down to the ground (ground
// texture, mapped in world metres like the terrain so the two meet without a seam). Rows
// follow the centre line every kStep metres, with extra rows at the corners of the jumps so
// ramps keep sharp lips. The road comes in pieces of kPieceRows rows (so drawing can skip what
// is out of view), in world coordinates.

#include <memory>
#include <vector>

#include "content/geometry/RoadSurface.h"
#include "platform/render/Mesh.h"

namespace dg {

class RoadMesh {
 public:
  struct Result {
    std::vector<std::shared_ptr<const Mesh>> surfaces;   // piece by piece along the road
    std::vector<std::shared_ptr<const Mesh>> shoulders;  // both sides, same pieces
  };

  static constexpr float kStep = 1.5f;
  static constexpr size_t kPieceRows = 100;
  static constexpr float kTextureLength = 12.0f;  // metres of road per repeat of its texture
  static constexpr float kShoulderDrop = 0.5f;    // how far the shoulders fall to their outer edge
  static constexpr float kGroundTexture = 8.0f;   // metres of ground per repeat, as on the terrain

  static Result build(const RoadSurface& road, float shoulderWidth);
  // The distances along the road at which rows are laid.
  static std::vector<float> rowDistances(const RoadSurface& road);
};

}  // namespace dg
