/*
 * Adds up the `ridden` counters afresh on each call and stores no total.
 */
#include "riding/SetPieceTally.h"

#include "platform/core/Scene.h"
#include "riding/FlipStunt.h"
#include "riding/FollowSpline.h"
#include "riding/JumpControl.h"

namespace dg {

namespace {

// Works for a type with a `ridden` count; a scene holding none of that type adds 0.
template <class SetPiece>
int riddenOf(const Scene& scene) {
  int sum = 0;
  for (const SetPiece* piece : scene.findObjectsOfType<SetPiece>(true)) sum += piece->ridden;
  return sum;
}

}  // namespace

int setPiecesRidden(const Scene& scene) {
  return riddenOf<JumpControl>(scene) + riddenOf<FlipStunt>(scene) + riddenOf<FollowSpline>(scene);
}

}  // namespace dg
