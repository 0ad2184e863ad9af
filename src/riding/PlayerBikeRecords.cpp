/*
 * Pairs children and records by index, so the order of the holder's children decides which bike a
 * record describes. Records beyond the last child keep what they held, and on the error for a
 * missing record the earlier ones are already filled.
 */
#include "riding/PlayerBikeRecords.h"

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/SceneDataAccess.h"

namespace dg {

void fillPlayerBikeRecords(Node& holder, std::vector<PlayerBikes_Class>& records) {
  for (int k = 0; k < holder.childCount(); ++k) {
    SceneObject& child = holder.child(k).object();
    PlayerBikes_Class& record = sceneDataAt(records, k, "Player_Bikes_OBJ");
    record.PlayerBike_Name = child.name();
    record.Player_Bike = child;
    record.PlayerBike_Transform = child.node();
    record.RigidbodyPlayer_REF = child.getComponent<Rigidbody>();
    record.BikePosManagerScript_PlayerREF = child.getComponent<BikePosManager>();
    record.BikeControllerScript_REF = child.getComponent<BikeControl>();
  }
}

}  // namespace dg
