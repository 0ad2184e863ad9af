#pragma once
// Simplifies a mesh for drawing far away by vertex clustering: the vertices inside one cell of
// a grid that belong to the same group (a paint) become one, at their mean position with
// their mean normal, and triangles that collapse are dropped, so parts smaller than a cell
// vanish and larger ones keep their outline to within a cell: all that a model a few dozen
// pixels tall shows. Keeping groups apart keeps each paint's edge where it was. Where a thin
// part's two sides fold onto the same vertices their normals cancel; such a vertex faces up,
// lit as the sun lights the ground.

#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace dg {

struct GroupedMesh {
  Mesh mesh;                    // positions, normals and indices
  std::vector<uint8_t> groups;  // one per vertex, below 16
};

class VertexClustering {
 public:
  // The simplified mesh, its vertices keeping their groups. Cells are cell metres on a side.
  static GroupedMesh simplify(const GroupedMesh& detailed, float cell);
};

}  // namespace dg
