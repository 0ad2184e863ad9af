/*
 * Places an AI bike through its node, which must already be assigned.
 */
#include "state/AIBIKES_CLASS.h"

#include "platform/core/Node.h"

namespace dg {

void AIBIKES_CLASS::SetBikePos(const Vec3& position, const Quat& rotation) {
  AIBike_Transform->setPositionAndRotation(position, rotation);
}

}  // namespace dg
