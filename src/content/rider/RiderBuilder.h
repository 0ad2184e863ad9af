#pragma once
// Builds the male (0) or female (1) rider figure.
//
// onBike: a figure seated on a bike: its root is a child of the bike's visible body at the
// seat, hands and feet solved onto the bike's grips and pegs (whose rotations are then set to
// the hands' and feet's, so pinning them changes nothing at rest), with an Animator (see
// RiderAnimations; the limb chains are set for hand and foot pinning), helmets and ragdoll.
// The add-on material is the bike's own (PlayerBikes_Class.Adon_Mat).
//
// seated: the same figure without animator and ragdoll, for riders that never move a limb.
//
// standing: a figure for the podium, standing on its root's origin with both arms raised;
// helmets but no animator and no ragdoll.

#include <string>

#include "content/rider/BuiltRider.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class Scene;
class Node;
class RiderCatalog;
class RiderLooks;

class RiderBuilder {
 public:
  struct Seat {
    Node& body;      // the bike's visible body
    Vec3 position;   // in the body's frame
    Node& leftHand;  // targets on the bike
    Node& rightHand;
    Node& leftFoot;
    Node& rightFoot;
  };

  static BuiltRider onBike(Scene& scene, const Seat& seat, const RiderCatalog& catalog,
                           const RiderLooks& looks, int rider, const MaterialPtr& addOn);
  // The figure of onBike alone, still: no animator and no ragdoll (a computer rider's).
  static BuiltRider seated(Scene& scene, const Seat& seat, const RiderSkeleton::Build& body,
                           const RiderLooks& looks, int rider, const MaterialPtr& addOn);
  static BuiltRider standing(Scene& scene, Node& parent, const Vec3& position, const Quat& rotation,
                             const RiderCatalog& catalog, const RiderLooks& looks, int rider);

  static const char* figureName(int rider) { return rider == 0 ? "MaleRider" : "FemaleRider"; }
};

}  // namespace dg
