/*
 * Once a frame finds a viewer and switches each piece between its two objects by distance over the
 * ground, remembering the choice in detailed_ for the next call.
 */
#include "content/freeride/TerrainLod.h"

#include "platform/core/Node.h"

namespace dg {

void TerrainLod::apply(const Vec3& from) {
  detailed_.resize(pieces.size(), 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const Vec3 offset = piece.centre - from;
    const float d = Vec3(offset.x, 0.0f, offset.z).magnitude();
    const bool wasDetailed = detailed_[i] != 0;
    // With 260 m and a 20 m margin, a piece at 270 m stays as it was, detailed or coarse.
    const bool detailed = wasDetailed ? d < detailDistance + kMargin : d < detailDistance;
    // The object's own state is checked too, since detailed_ starts at 0 while the object may
    // begin active.
    if (detailed == wasDetailed && piece.detailed && piece.detailed->activeSelf() == detailed)
      continue;
    detailed_[i] = detailed;
    if (piece.detailed) piece.detailed->setActive(detailed);
    if (piece.coarse) piece.coarse->setActive(!detailed);
  }
}

int TerrainLod::detailedCount() const {
  int count = 0;
  for (char d : detailed_) count += d;
  return count;
}

void TerrainLod::lateUpdate() {
  for (const Ref<Node>& viewer : viewers) {
    if (viewer && viewer->object().activeInHierarchy()) {
      apply(viewer->position());
      return;
    }
  }
}

}  // namespace dg
