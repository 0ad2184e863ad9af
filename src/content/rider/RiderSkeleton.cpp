/*
 * Builds the bone hierarchy from the hips outwards, each bone carrying the mesh of its own body
 * part so that turning a bone moves what is drawn on it. Proportions are worked out once from
 * height and sex, then the torso is made, and the arms and legs are hung on its chest and hips.
 * Bone names here and the path list must agree, because clips and poses find the bones by path.
 */
#include "content/rider/RiderSkeleton.h"

#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

constexpr float kRideLean = 32.0f;  // degrees the torso leans forward over the bars

// Holds references only, so it must not outlive the arguments of build.
struct Materials {
  const MaterialPtr& suit;
  const MaterialPtr& addOn;
  const MaterialPtr& skin;
  const MaterialPtr& gear;
};

// Proportions of one figure, in metres.
struct Body {
  float k;                              // height / 1.8
  float shoulder;                       // half the shoulder width
  float hip;                            // half the hip width
  Vec3 upperArm, forearm, thigh, shin;  // bone offsets before the limbs are solved
};

Body bodyOf(const RiderSkeleton::Build& b) {
  const float k = b.height / 1.8f;
  // Besides the starting bend, these offsets fix the bone lengths and so how far a limb can reach:
  // about 0.28 + 0.27 = 0.55 m for an arm and 0.44 + 0.45 = 0.89 m for a leg at height 1.8.
  return {k,
          (b.female ? 0.17f : 0.2f) * k,
          (b.female ? 0.115f : 0.1f) * k,
          Vec3(0.0f, -0.2f, 0.2f) * k,
          Vec3(0.0f, 0.02f, 0.27f) * k,
          Vec3(0.0f, -0.05f, 0.44f) * k,
          Vec3(0.0f, -0.44f, -0.1f) * k};
}

std::shared_ptr<const Mesh> meshOf(const Mesh& m, const Mat4& at = Mat4::identity()) {
  MeshBuilder b;
  // The shift is baked into the vertices, so a part can sit off its joint while the bone's origin,
  // about which it turns, stays on the joint.
  b.append(m, at);
  return b.build("RiderPart");
}

Node& bone(Scene& scene, const char* name, Node& parent, const Vec3& offset,
           std::shared_ptr<const Mesh> mesh, const MaterialPtr& material) {
  SceneObject& o = parts::child(scene, name, parent, offset);
  // A null mesh leaves a bare bone with nothing drawn.
  if (mesh) o.addComponent<MeshRenderer>(std::move(mesh), material);
  return o.node();
}

// Upper, lower and end bones of one limb; side -1 left, +1 right.
RiderSkeleton::LimbBones arm(Scene& scene, Node& chest, const Body& b, float side,
                             const Materials& m) {
  const char* names[3] = {side < 0 ? "ShoulderL" : "ShoulderR", side < 0 ? "ElbowL" : "ElbowR",
                          side < 0 ? "HandL" : "HandR"};
  // The cylinder runs from this bone's origin to the offset of the next bone, so it ends exactly
  // at the elbow; changing one without the other would open a gap.
  Node& upper = bone(scene, names[0], chest, {side * b.shoulder, 0.18f * b.k, 0.0f},
                     meshOf(shapes::cylinderBetween({}, b.upperArm, 0.05f * b.k)), m.suit);
  Node& lower = bone(scene, names[1], upper, b.upperArm,
                     meshOf(shapes::cylinderBetween({}, b.forearm, 0.045f * b.k)), m.suit);
  Node& end = bone(scene, names[2], lower, b.forearm,
                   meshOf(shapes::box(Vec3(0.08f, 0.06f, 0.11f) * b.k)), m.gear);
  return {upper, lower, end};
}

RiderSkeleton::LimbBones leg(Scene& scene, Node& hips, const Body& b, float side,
                             const Materials& m) {
  const char* names[3] = {side < 0 ? "HipL" : "HipR", side < 0 ? "KneeL" : "KneeR",
                          side < 0 ? "FootL" : "FootR"};
  Node& upper = bone(scene, names[0], hips, {side * b.hip, -0.02f * b.k, 0.02f * b.k},
                     meshOf(shapes::cylinderBetween({}, b.thigh, 0.075f * b.k)), m.suit);
  // The lower leg takes the gear material, unlike the forearm, so the boot is drawn up to the
  // knee.
  Node& lower = bone(scene, names[1], upper, b.thigh,
                     meshOf(shapes::cylinderBetween({}, b.shin, 0.065f * b.k)), m.gear);
  Node& end = bone(scene, names[2], lower, b.shin,
                   meshOf(shapes::box(Vec3(0.1f, 0.08f, 0.26f) * b.k),
                          Mat4::translation(Vec3(0, -0.02f, 0.06f) * b.k)),
                   m.gear);
  return {upper, lower, end};
}

Node& torso(Scene& scene, Node& root, const Body& b, const Materials& m,
            RiderSkeleton::Bones& out) {
  Node& hips =
      bone(scene, "Hips", root, Vec3(0.0f, 0.1f, -0.05f) * b.k,
           meshOf(shapes::box({2.0f * b.hip + 0.12f * b.k, 0.16f * b.k, 0.22f * b.k})), m.suit);
  // The box spans -0.03 to 0.23 above the spine bone and the chest bone sits at 0.22, so the two
  // boxes overlap and no gap shows.
  Node& spine = bone(
      scene, "Spine", hips, Vec3(0.0f, 0.08f, 0.0f) * b.k,
      meshOf(shapes::box(Vec3(0.3f, 0.26f, 0.2f) * b.k), Mat4::translation(Vec3(0, 0.1f, 0) * b.k)),
      m.suit);
  // The lean sits on the spine alone: chest, head and arms follow it, while hips and legs stay
  // level. The standing figure resets this one angle to straighten up.
  spine.setLocalEulerAngles({kRideLean, 0.0f, 0.0f});
  Node& chest = bone(scene, "Chest", spine, Vec3(0.0f, 0.22f, 0.0f) * b.k,
                     meshOf(shapes::box({2.0f * b.shoulder + 0.04f, 0.3f * b.k, 0.24f * b.k}),
                            Mat4::translation(Vec3(0, 0.11f, 0) * b.k)),
                     m.suit);
  // The plate's centre is at 0.13 and the chest's front face at 0.12, so the plate stands out from
  // the suit. Plate and neck are plain mesh objects, not bones, and are therefore left out of the
  // path list.
  parts::meshObject(scene, "ChestPlate", chest,
                    meshOf(shapes::box({2.0f * b.shoulder - 0.02f, 0.24f * b.k, 0.05f}),
                           Mat4::translation(Vec3(0, 0.12f, 0.13f) * b.k)),
                    m.addOn);
  parts::meshObject(scene, "Neck", chest,
                    meshOf(shapes::cylinderBetween(Vec3(0, 0.24f, 0) * b.k,
                                                   Vec3(0, 0.34f, 0.02f) * b.k, 0.05f * b.k)),
                    m.skin);
  Node& head = bone(scene, "Head", chest, Vec3(0.0f, 0.4f, 0.03f) * b.k,
                    meshOf(shapes::sphere(0.1f * b.k, 6, 8)), m.skin);
  out.hips = hips;
  out.spine = spine;
  out.chest = chest;
  out.head = head;
  return chest;
}

}  // namespace

const std::array<const char*, 16>& RiderSkeleton::bonePaths() {
  // Parents come before their children, and the limbs follow in Limb order, three bones each after
  // the four of the torso. Joint j of limb l is thus entry 4 + 3 * l + j: the right hand is 4 + 3
  // + 2 = 9. Rest poses are stored by these indices, so a reordering shifts their meaning.
  static const std::array<const char*, 16> paths = {
      "Hips",
      "Hips/Spine",
      "Hips/Spine/Chest",
      "Hips/Spine/Chest/Head",
      "Hips/Spine/Chest/ShoulderL",
      "Hips/Spine/Chest/ShoulderL/ElbowL",
      "Hips/Spine/Chest/ShoulderL/ElbowL/HandL",
      "Hips/Spine/Chest/ShoulderR",
      "Hips/Spine/Chest/ShoulderR/ElbowR",
      "Hips/Spine/Chest/ShoulderR/ElbowR/HandR",
      "Hips/HipL",
      "Hips/HipL/KneeL",
      "Hips/HipL/KneeL/FootL",
      "Hips/HipR",
      "Hips/HipR/KneeR",
      "Hips/HipR/KneeR/FootR",
  };
  return paths;
}

RiderSkeleton::Bones RiderSkeleton::build(Scene& scene, Node& root, const Build& build,
                                          const MaterialPtr& suit, const MaterialPtr& addOn,
                                          const MaterialPtr& skin, const MaterialPtr& gear) {
  const Materials m{suit, addOn, skin, gear};
  const Body b = bodyOf(build);
  Bones out;
  // Has to run first: it returns the chest the arms hang on and fills in out.hips, which the legs
  // dereference.
  Node& chest = torso(scene, root, b, m, out);
  out.limbs[LeftArm] = arm(scene, chest, b, -1.0f, m);
  out.limbs[RightArm] = arm(scene, chest, b, 1.0f, m);
  out.limbs[LeftLeg] = leg(scene, *out.hips, b, -1.0f, m);
  out.limbs[RightLeg] = leg(scene, *out.hips, b, 1.0f, m);
  return out;
}

}  // namespace dg
