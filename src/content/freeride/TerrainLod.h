#pragma once
// Distance detail for the open map: each piece of the map has a detailed form (fine ground,
// its trees) and a coarse one (ground of a quarter the grid points, no trees). The detailed
// form shows within `detailDistance` of the viewer and the coarse one beyond, with a margin
// against flicker at the border. The viewer is the first active node of `viewers` (the riding
// camera, or the introduction's camera while it flies). Switching objects on and off keeps
// the drawing lists short; the colliders live on other objects and stay.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;

class TerrainLod : public Behaviour {
 public:
  struct Piece {
    Vec3 centre;
    Ref<SceneObject> detailed;
    Ref<SceneObject> coarse;
  };
  static constexpr float kMargin = 20.0f;

  std::vector<Piece> pieces;
  std::vector<Ref<Node>> viewers;
  float detailDistance = 260.0f;

  // Shows each piece in the form for a viewer at `from`.
  void apply(const Vec3& from);
  // How many pieces show their detailed form.
  int detailedCount() const;

  void lateUpdate() override;

 private:
  std::vector<char> detailed_;
};

}  // namespace dg
