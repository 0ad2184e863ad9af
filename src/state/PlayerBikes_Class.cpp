#include "state/PlayerBikes_Class.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

// Through the bike's body when it has one: a move of the node alone would be undone by a turn
// the bike queued on the body (moveRotation, every step in the air) before the next step.
void PlayerBikes_Class::SetBikePos(const Vec3& position, const Quat& rotation) {
  Rigidbody* body = RigidbodyPlayer_REF.get();
  if (body && &body->node() == PlayerBike_Transform.get()) {
    body->setPosition(position);
    body->setRotation(rotation);
    return;
  }
  PlayerBike_Transform->setPositionAndRotation(position, rotation);
}

void PlayerBikes_Class::SetRider_Func() {
  const int rider = PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func();
  const bool male = rider == 0;
  MaleRider->setActive(male);
  FemaleRider->setActive(!male);

  Node& helmets = male ? *MaleRiderHelmet_Parent : *FemaleRiderHelmet_Parent;
  Node* dummies = male ? MaleDummyHelmet.get() : FemaleDummyHelmet.get();
  const int worn = PlayerPrefsManager_Script::_Instance->GetCurrentHelmet_Func(rider);
  for (int i = 0; i < helmets.childCount(); ++i) {
    Node* dummy = dummies && i < dummies->childCount() ? &dummies->child(i) : nullptr;
    const bool shown = i == worn;
    helmets.child(i).object().setActive(shown);
    if (dummy) dummy->object().setActive(shown);
    if (!shown) continue;
    helmets.child(i).setLocalEulerAngles({-90, 0, 0});
    if (dummy) dummy->setLocalEulerAngles({-90, 0, 0});
    helmets.setLocalEulerAngles({0, 0, 0});
    helmets.setLocalPosition({0, 0, 0});
  }
}

}  // namespace dg
