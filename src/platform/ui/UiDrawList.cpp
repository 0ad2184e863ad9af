/*
 * Gathers triangles in drawing order, grouping neighbours that share a texture and clip into one
 * batch.
 */
#include "platform/ui/UiDrawList.h"

namespace dg {

void UiDrawList::addTriangle(const TexturePtr& texture, const Rect* clip, const UiVertex& a,
                             const UiVertex& b, const UiVertex& c) {
  // Only the last batch is compared: joining an earlier one would change which overlapping
  // triangles are drawn on top. The clip rectangle matters only when there is one.
  const bool sameRun = !batches.empty() && batches.back().texture == texture &&
                       batches.back().clipped == (clip != nullptr) &&
                       (!clip || batches.back().clip == *clip);
  if (!sameRun) {
    UiBatch batch;
    batch.texture = texture;
    batch.clipped = clip != nullptr;
    if (clip) batch.clip = *clip;
    batches.push_back(std::move(batch));
  }
  auto& v = batches.back().vertices;
  v.push_back(a);
  v.push_back(b);
  v.push_back(c);
}

size_t UiDrawList::triangleCount() const {
  size_t n = 0;
  for (const UiBatch& b : batches) n += b.vertices.size() / 3;
  return n;
}

}  // namespace dg
