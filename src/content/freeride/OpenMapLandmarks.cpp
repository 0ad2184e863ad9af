/*
 * Assembles each landmark from simple shapes in a Model, which groups them by material for drawing
 * and also merges them all for one collider. buildLandmark() picks the shape function by kind,
 * builds the model round its own origin with the foot at y = 0, and only then moves the root to
 * its place. Drawn meshes and collider hang on that root, so they move together.
 */
#include "content/freeride/OpenMapLandmarks.h"

#include <map>
#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"

namespace dg::openmap {

namespace {

using Kind = OpenMapData::LandmarkKind;

// A landmark's model: its parts grouped by material, and all of them for the collider.
class Model {
 public:
  // Every part goes in twice with the same transform, which keeps the collider identical to what
  // is drawn.
  void add(const MaterialPtr& material, const Mesh& part, const Mat4& place) {
    parts_[material].append(part, place);
    solid_.append(part, place);
  }
  void at(const MaterialPtr& material, const Mesh& part, const Vec3& position,
          const Quat& rotation = Quat::identity()) {
    add(material, part, Mat4::trs(position, rotation, Vec3::one()));
  }

  SceneObject& build(Scene& scene, Node& parent, const std::string& name) {
    SceneObject& root = parts::child(scene, name, parent);
    int n = 0;
    // The number in a mesh's name follows the map's key order, not the order in which the parts
    // were added.
    for (auto& [material, builder] : parts_) {
      parts::meshObject(scene, name + "_" + std::to_string(n++), root.node(), builder.build(name),
                        material);
    }
    root.addComponent<MeshCollider>(solid_.build(name + "Solid"));
    return root;
  }

 private:
  std::map<MaterialPtr, MeshBuilder> parts_;
  MeshBuilder solid_;
};

// The two low bits of i pick the corner, so 0 to 3 cover all four. The tops lean in to 60 % of the
// spread: 4 m at the foot becomes 2.4 m.
void legs(Model& m, const MaterialPtr& material, float spread, float height, float radius) {
  for (int i = 0; i < 4; ++i) {
    const float x = (i & 1) ? spread : -spread, z = (i & 2) ? spread : -spread;
    m.add(material, shapes::cylinderBetween({x, 0, z}, {x * 0.6f, height, z * 0.6f}, radius, 6),
          Mat4::identity());
  }
}

void waterTower(Model& m, const Palette& p) {
  legs(m, p.pole, 4.0f, 12.0f, 0.3f);
  // The centre is the legs' 12 m plus half the tank's 5 m, so the tank rests on their tops.
  m.at(p.concrete, shapes::cylinder(4.2f, 5.0f, 14), {0, 14.5f, 0});
  m.at(p.flagRed, shapes::cone(4.6f, 2.5f, 14), {0, 17.0f, 0});
}

void windmill(Model& m, const Palette& p) {
  m.at(p.wall, shapes::cylinder(3.2f, 14.0f, 10), {0, 7.0f, 0});
  m.at(p.wood, shapes::cone(3.8f, 4.0f, 10), {0, 14.0f, 0});
  for (int b = 0; b < 4; ++b) {
    const Quat blade = Quat::euler(0.0f, 0.0f, 45.0f + 90.0f * static_cast<float>(b));
    // Read from right to left: the blade is pushed out along its own length, turned about the hub,
    // then lifted to it. At 4.8 m out, a 9 m blade starts 0.3 m from the hub. The hub sits at z =
    // -3.6, clear of the tower's 3.2 m radius.
    m.add(p.wood, shapes::box({1.4f, 9.0f, 0.2f}),
          Mat4::trs({0, 14.0f, -3.6f}, Quat::identity(), Vec3::one()) *
              Mat4::trs({0, 0, 0}, blade, Vec3::one()) * Mat4::translation({0, 4.8f, 0}));
  }
}

void barn(Model& m, const Palette& p) {
  m.at(p.flagRed, shapes::box({12.0f, 7.0f, 20.0f}), {0, 3.5f, 0});
  // The opposite tilts make a gable: each slab's inner edge rises to about 11 m near the centre
  // line, and its outer edge drops to about 6.8 m, just outside the wall at 6 m.
  m.at(p.wall, shapes::box({7.6f, 0.4f, 21.0f}), {-3.2f, 8.9f, 0}, Quat::euler(0, 0, 34.0f));
  m.at(p.wall, shapes::box({7.6f, 0.4f, 21.0f}), {3.2f, 8.9f, 0}, Quat::euler(0, 0, -34.0f));
  m.at(p.wood, shapes::box({5.0f, 5.0f, 0.3f}), {0, 2.5f, -10.1f});
}

void rocks(Model& m, const Palette& p) {
  const struct {
    Vec3 at;
    float radius;
  } heap[] = {{{0, 1.5f, 0}, 5.0f},  {{6, 0.5f, 3}, 3.5f}, {{-5, 0.8f, 4}, 4.0f},
              {{3, 0.2f, -6}, 3.0f}, {{-7, 0, -4}, 2.6f},  {{1, 4.5f, 1}, 2.8f}};
  for (const auto& r : heap) m.at(p.concrete, shapes::sphere(r.radius, 6, 9), r.at);
}

void radioMast(Model& m, const Palette& p) {
  legs(m, p.pole, 1.6f, 40.0f, 0.2f);
  // Gives plates at 8, 16, 24 and 32 m; 40 is left out, as the ball tops the mast there.
  for (float y = 8.0f; y < 40.0f; y += 8.0f)
    m.at(p.flagRed, shapes::box({2.4f, 0.3f, 2.4f}), {0, y, 0});
  m.at(p.flagRed, shapes::sphere(0.8f), {0, 40.5f, 0});
  m.at(p.concrete, shapes::box({5.0f, 3.0f, 4.0f}), {6.0f, 1.5f, 0});
}

void lookout(Model& m, const Palette& p) {
  legs(m, p.wood, 2.6f, 9.0f, 0.25f);
  // The floor spans 9.0 to 9.4 m, directly on the 9 m legs, and the rails start at 9.35 m, so they
  // overlap it without a gap.
  m.at(p.wood, shapes::box({5.0f, 0.4f, 5.0f}), {0, 9.2f, 0});
  m.at(p.wood, shapes::box({5.0f, 1.1f, 0.15f}), {0, 9.9f, 2.45f});
  m.at(p.wood, shapes::box({5.0f, 1.1f, 0.15f}), {0, 9.9f, -2.45f});
  m.at(p.flagYellow, shapes::cone(3.8f, 2.0f, 4), {0, 11.8f, 0});
}

}  // namespace

SceneObject& buildLandmark(Scene& scene, Node& parent, const OpenMapData::Landmark& landmark,
                           float groundHeight, const Palette& palette) {
  Model model;
  switch (landmark.kind) {
    case Kind::WaterTower:
      waterTower(model, palette);
      break;
    case Kind::Windmill:
      windmill(model, palette);
      break;
    case Kind::Barn:
      barn(model, palette);
      break;
    case Kind::Rocks:
      rocks(model, palette);
      break;
    case Kind::RadioMast:
      radioMast(model, palette);
      break;
    case Kind::Lookout:
      lookout(model, palette);
      break;
  }
  SceneObject& object = model.build(scene, parent, landmark.name);
  // One ground height serves the whole footprint, so the model is sunk 0.3 m to keep its foot in
  // gently sloping ground. The data's 2D position holds x and z.
  object.node().setPositionAndRotation(
      {landmark.position.x, groundHeight - 0.3f, landmark.position.y},
      Quat::euler(0.0f, landmark.yaw, 0.0f));
  return object;
}

}  // namespace dg::openmap
