#include "platform/render/LodGroup.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace dg {

int LodGroup::addLevel(float distance) {
  if (!distances_.empty()) distance = std::max(distance, distances_.back());
  distances_.push_back(distance);
  return levelCount() - 1;
}

void LodGroup::assign(Node& root, int level) {
  for (MeshRenderer* r : root.object().getComponentsInChildren<MeshRenderer>(true)) {
    r->lodGroup = this;
    r->lodLevel = std::clamp(level, 0, levelCount() - 1);
  }
}

int LodGroup::levelAt(float distance, float factor) const {
  int level = 0;
  while (level < static_cast<int>(distances_.size()) &&
         distance >= distances_[static_cast<size_t>(level)] * factor)
    ++level;
  return level;
}

int LodGroup::choose(const LodViewer& viewer) {
  const float d =
      distance(DrawnPoses::of(node()).translationPart(), viewer.position) * viewer.distanceScale;
  auto memory = std::find_if(memory_.begin(), memory_.end(),
                             [&](const Memory& m) { return m.viewer == viewer.key; });
  if (memory == memory_.end()) {
    memory_.push_back({viewer.key, levelAt(d, 1.0f)});
    shown_ = memory_.back().level;
    return shown_;
  }
  // The level only moves out once past the boundaries pushed out, and back in once within
  // the boundaries pulled in; between the two it stays.
  const float band = std::clamp(hysteresis, 0.0f, 0.9f);
  const int outward = levelAt(d, 1.0f + band);
  const int inward = levelAt(d, 1.0f - band);
  memory->level = std::clamp(memory->level, outward, inward);
  shown_ = memory->level;
  return shown_;
}

void LodGroup::chooseAll(const std::vector<const RenderWorld*>& worlds, const LodViewer& viewer) {
  for (const RenderWorld* world : worlds) {
    for (LodGroup* group : world->lodGroups().items()) group->choose(viewer);
  }
}

bool LodGroup::draws(const MeshRenderer& renderer) {
  const LodGroup* group = renderer.lodGroup.get();
  return !group || group->shown_ == renderer.lodLevel;
}

void LodGroup::onEnable() {
  scene().system<RenderWorld>().lodGroups().add(*this);
}

// A disabled group is asked for no choice: its detailed model draws, and the views choose
// afresh (without memory of a stale distance) when it comes back.
void LodGroup::onDisable() {
  scene().system<RenderWorld>().lodGroups().remove(*this);
  memory_.clear();
  shown_ = 0;
}

}  // namespace dg
