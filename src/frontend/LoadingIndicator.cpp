/*
 * Moves a highlight round a ring of dots, one step per timer tick. Currentindex carries the
 * position between ticks; each tick styles that dot and the two behind it, then advances.
 */
#include "frontend/LoadingIndicator.h"

#include "platform/core/Node.h"

namespace dg {

namespace {

constexpr float kCurrentScale = 1.5f;
constexpr float kFirstScale = 1.25f;
constexpr float kSecondScale = 1.0f;

// Steps back round the ring: with 3 dots, index 0 gives 2.
int previous(int index, int count) {
  return index - 1 < 0 ? count - 1 : index - 1;
}

}  // namespace

void LoadingIndicator::start() {
  HandleLoadingPoints();
  invokeRepeating("HandleLoadingPoints", RepeatTime, RepeatTime, [this] { HandleLoadingPoints(); });
}

void LoadingIndicator::HandleLoadingPoints() {
  const int n = static_cast<int>(LoadingPoints.size());
  if (n == 0) return;
  int first = 0;
  if (Currentindex < n) {
    first = previous(Currentindex, n);
  } else {
    // The last tick advanced past the end: with 3 dots Currentindex is now 3, so the ring restarts
    // at 0 with dot 2 before it.
    Currentindex = 0;
    first = n - 1;
  }
  const int second = previous(first, n);
  FirstPreviousIndex = first;
  SecondPreviousIndex = second;
  SceneObject& current = *LoadingPoints[static_cast<size_t>(Currentindex)];
  SceneObject& before = *LoadingPoints[static_cast<size_t>(first)];
  SceneObject& beforeThat = *LoadingPoints[static_cast<size_t>(second)];
  // The order of the calls matters with two dots: the current dot is then also beforeThat, and the
  // last call decides its look.
  if (IndicatorBehavior == dg::IndicatorBehavior::Pop) {
    current.node().setLocalScale(Vec3::one() * kCurrentScale);
    before.node().setLocalScale(Vec3::one() * kFirstScale);
    beforeThat.node().setLocalScale(Vec3::one() * kSecondScale);
  } else {
    current.setActive(false);
    before.setActive(false);
    beforeThat.setActive(true);
  }
  ++Currentindex;
  ++FirstPreviousIndex;
  ++SecondPreviousIndex;
}

}  // namespace dg
