/*
 * Makes the same group of drums in two forms. The standing form merges its drums into two meshes
 * under one trigger and hands its ObjectExploder the prefab for the loose form, in which each drum
 * is a rigid body with its own collider. Both take their places from spot, so the loose drums
 * appear exactly where the standing ones were.
 */
#include "content/parts/OilDrums.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "riding/ObjectExploder.h"

namespace dg {

namespace {

// Keeps the loose drums' hulls from touching as they appear. The hoops stand out by 0.012 on each
// drum, which leaves 0.016 between neighbouring hoops.
constexpr float kGap = 0.04f;  // between neighbouring drums
// A loose drum slows its spin and slide a little in the air and on the ground, so a rolling
// drum comes to rest within seconds rather than rolling down every hill.
constexpr float kDrag = 0.05f;
constexpr float kAngularDrag = 0.6f;
constexpr float kFriction = 0.8f;

// One drum centred on the origin, upright: the painted barrel, and the two rolling hoops and
// the rims at its ends in bare steel.
Mesh barrel() {
  return shapes::cylinder(OilDrums::kRadius, OilDrums::kHeight, 12);
}
Mesh hoops() {
  MeshBuilder b;
  const float h = OilDrums::kHeight;
  // The end hoops are 0.03 high and centred 0.015 inside the barrel's ends, so they finish flush
  // with them.
  for (float y : {-h * 0.5f + 0.015f, -h * 0.17f, h * 0.17f, h * 0.5f - 0.015f})
    b.append(shapes::cylinder(OilDrums::kRadius + 0.012f, 0.03f, 12), Mat4::translation({0, y, 0}));
  return b.mesh();
}

struct DrumMeshes {
  std::shared_ptr<const Mesh> barrel, hoops, hull;
};

// Built on first use and then shared by all loose drums, so scattering a group makes no new
// meshes.
const DrumMeshes& drumMeshes() {
  static const DrumMeshes meshes = [] {
    MeshBuilder barrelMesh, hoopMesh, hullMesh;
    barrelMesh.append(barrel());
    hoopMesh.append(hoops());
    // Fewer sides for the collision hull: it rolls as well and costs less.
    hullMesh.append(shapes::cylinder(OilDrums::kRadius, OilDrums::kHeight, 8));
    return DrumMeshes{barrelMesh.build("DrumBarrel"), hoopMesh.build("DrumHoops"),
                      hullMesh.build("DrumHull")};
  }();
  return meshes;
}

int columns(int count) {
  return count == 1 ? 1 : 2;
}

}  // namespace

// Fills rows of two, centred on the group's origin, with the bases at height 0. For index 2 of 3
// there are 2 columns and 2 rows with a step of 0.62, so x = -0.31 and z = 0.31; an odd last drum
// stays in the left column.
Vec3 OilDrums::spot(int index, int count) {
  const int cols = columns(count), rows = (count + cols - 1) / cols;
  const float step = 2.0f * kRadius + kGap;
  const float x = (static_cast<float>(index % cols) - (cols - 1) * 0.5f) * step;
  const float z = (static_cast<float>(index / cols) - (rows - 1) * 0.5f) * step;
  return {x, kHeight * 0.5f, z};
}

SceneObject& OilDrums::standing(Scene& scene, Node& parent, const std::string& name, int count,
                                const Paint& paint) {
  SceneObject& group = parts::child(scene, name, parent);
  group.setTag("Drum");
  MeshBuilder barrels, hoopRings;
  const Mesh one = barrel(), rings = hoops();
  for (int i = 0; i < count; ++i) {
    barrels.append(one, Mat4::translation(spot(i, count)));
    hoopRings.append(rings, Mat4::translation(spot(i, count)));
  }
  parts::meshObject(scene, "Barrels", group.node(), barrels.build("StandingDrums"), paint.body);
  parts::meshObject(scene, "Hoops", group.node(), hoopRings.build("StandingDrumHoops"), paint.rim);
  const int cols = columns(count), rows = (count + cols - 1) / cols;
  const float step = 2.0f * kRadius + kGap;
  // Reaches past the drums on all four sides and above, but not below, since the centre is at half
  // the height. Three drums give 2 * 0.62 + 1.6 = 2.84 each way and a height of 1.68.
  const Vec3 size(cols * step + 2.0f * kReach, kHeight + kReach, rows * step + 2.0f * kReach);
  group.addComponent<BoxCollider>(size, Vec3(0.0f, size.y * 0.5f, 0.0f)).setTrigger(true);
  group.addComponent<ObjectExploder>().Drums = scattered(count, paint);
  return group;
}

Prefab OilDrums::scattered(int count, const Paint& paint) {
  // Count and paint are captured by value, because the prefab is run after this call has returned.
  return {"Drums", [count, paint](SceneObject& root) {
            const DrumMeshes& m = drumMeshes();
            for (int i = 0; i < count; ++i) {
              SceneObject& drum = parts::child(root.scene(), "LooseDrum_" + std::to_string(i),
                                               root.node(), spot(i, count));
              parts::meshObject(root.scene(), "Barrel", drum.node(), m.barrel, paint.body);
              parts::meshObject(root.scene(), "Hoops", drum.node(), m.hoops, paint.rim);
              drum.addComponent<MeshCollider>(m.hull).setFriction(kFriction);
              Rigidbody& body = drum.addComponent<Rigidbody>();
              body.setMass(kMass);
              body.setDrag(kDrag);
              body.setAngularDrag(kAngularDrag);
              body.setInterpolation(RigidbodyInterpolation::Interpolate);
            }
          }};
}

}  // namespace dg
