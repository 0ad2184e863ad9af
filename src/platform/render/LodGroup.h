#pragma once
// A level-of-detail group: a node's detailed model (level 0) and simpler ones that take over
// beyond a distance each, so a far object costs one cheap draw instead of many. The mesh
// renderers of each level are assigned to the group; before a view is drawn the group
// chooses one level for it, and only that level's renderers draw in that view. Renderers
// not assigned to a group always draw.
//
// The choice is per viewer (each camera, the shadow map): a viewer's distance is its real
// distance to the group's node times its own bias, so a small view (a mirror) or the shadow
// map takes the far model sooner. A level changes only once the viewer is past its boundary
// by the hysteresis fraction, so an object riding at a boundary does not flicker between
// models. A group with no simpler level always draws its detailed model.

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

namespace dg {

class MeshRenderer;
class RenderWorld;

// Who is looking, for the choice of level: any stable address (a camera, a pass) names the
// viewer, whose last choice the hysteresis remembers.
struct LodViewer {
  const void* key = nullptr;
  Vec3 position;
  float distanceScale = 1.0f;
};

class LodGroup : public Component {
 public:
  // How far past a boundary (a fraction of its distance) a viewer must be for the level to
  // change: a tenth is a few metres at riding distances, more than a rider's wobble.
  float hysteresis = 0.1f;

  // Adds a simpler level that takes over from distance metres (beyond the levels before
  // it); returns its number for assign().
  int addLevel(float distance);
  // Draws every mesh renderer on the node and below it (inactive ones too) as part of level.
  void assign(Node& root, int level);
  int levelCount() const { return static_cast<int>(distances_.size()) + 1; }

  // The level for this viewer, remembered for its next choice; the renderers of that level
  // draw until the next choice.
  int choose(const LodViewer& viewer);
  // Chooses for every enabled group of the worlds.
  static void chooseAll(const std::vector<const RenderWorld*>& worlds, const LodViewer& viewer);
  // Whether the renderer draws in the view chosen last: it belongs to no group, or to the
  // level its group chose.
  static bool draws(const MeshRenderer& renderer);

  void onEnable() override;
  void onDisable() override;

 private:
  // The level a viewer at distance is in when every boundary is moved by factor.
  int levelAt(float distance, float factor) const;

  struct Memory {
    const void* viewer;
    int level;
  };
  std::vector<float> distances_;  // where levels 1, 2, ... take over
  std::vector<Memory> memory_;
  int shown_ = 0;
};

}  // namespace dg
