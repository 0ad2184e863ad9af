/*
 * Sorts broadphase pairs in Bullet's near callback: those TriggerBoxes handles become touches, the
 * rest take Bullet's default path.
 */
#include "platform/physics/TriggerDispatcher.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/TriggerBoxes.h"

namespace dg {

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config) {
  setNearCallback(nearCallback);
}

void TriggerDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!TriggerBoxes::handles(*a, *b)) {
    defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // Bullet's default callback applies this filter itself; this path bypasses it, so ignored pairs
  // must be dropped here.
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return;
  auto& own = static_cast<TriggerDispatcher&>(dispatcher);
  // overlapping() appends to this reused scratch list, so stale indices from an earlier pair would
  // otherwise be recorded against these objects.
  own.children_.clear();
  TriggerBoxes::overlapping(*a, *b, own.children_);
  for (const auto& [childA, childB] : own.children_) {
    own.touches_.push_back({a, childA, b, childB});
  }
}

}  // namespace dg
