/*
 * Copies the built model's references into the run's bike record; the controller and position
 * manager are not set here, as assemblePlayerBike adds them afterwards.
 */
#include "content/bike/BuiltBike.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

void BuiltBike::fillRecord(PlayerBikes_Class& r) const {
  r.PlayerBike_Name = root->name();
  r.Player_Bike = root;
  r.PlayerBike_Transform = root->node();
  r.RigidbodyPlayer_REF = body;
  r.MaleRider = male.root;
  r.FemaleRider = female.root;
  r.MaleRiderHelmet_Parent = male.helmetHolder;
  r.FemaleRiderHelmet_Parent = female.helmetHolder;
  r.MaleDummyHelmet = male.dummyHelmetHolder;
  r.FemaleDummyHelmet = female.dummyHelmetHolder;
  r.Adon_Mat = addOnMaterial;
  // The suit material comes from the male figure; without riders the field keeps its value.
  if (male.bones.spine) {
    if (const MeshRenderer* suit = male.bones.spine->object().getComponent<MeshRenderer>())
      r.Suit_Mat = suit->material;
  }
  r.GameEndAnim = gameEndAnimator;
}

}  // namespace dg
