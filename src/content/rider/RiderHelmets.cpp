/*
 * Makes one shell mesh and one goggles mesh for the figure's scale and hangs a copy of each per
 * helmet under two holders on the head, so helmets differ only in material. The meshes are stored
 * turned against the rest pitch and the objects are turned by it, so the two cancel.
 */
#include "content/rider/RiderHelmets.h"

#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/rider/RiderLooks.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

// Parts are modelled upright (top +Y, face +Z) and stored turned back by the rest pose, so
// that the rest pose shows them upright.
Mat4 upright(const Vec3& at) {
  // Moves the part into place first, then turns it by +90 degrees about X; the object's own -90
  // brings a part placed at (0, 0.12, 0.15) back to just there.
  return Mat4::rotation(Quat::euler(RiderHelmets::kRestPitch, 0.0f, 0.0f).inverse()) *
         Mat4::translation(at);
}

std::shared_ptr<const Mesh> shell(float k) {
  MeshBuilder b;
  b.append(shapes::sphere(0.15f * k, 7, 10), upright(Vec3(0, 0.02f, 0) * k));
  b.append(shapes::box(Vec3(0.17f, 0.07f, 0.1f) * k), upright(Vec3(0, -0.09f, 0.11f) * k));
  b.append(shapes::box(Vec3(0.2f, 0.02f, 0.14f) * k), upright(Vec3(0, 0.12f, 0.15f) * k));
  return b.build("HelmetShell");
}

std::shared_ptr<const Mesh> goggles(float k) {
  MeshBuilder b;
  // The front face lies at 0.145 + 0.02 = 0.165, a little outside the shell's 0.15 radius, so the
  // shell does not hide it.
  b.append(shapes::box(Vec3(0.18f, 0.055f, 0.04f) * k), upright(Vec3(0, 0.02f, 0.145f) * k));
  return b.build("Goggles");
}

}  // namespace

RiderHelmets::Result RiderHelmets::build(Scene& scene, Node& head, const RiderLooks& looks,
                                         int rider, float scale) {
  const RiderLooks::Rider& look = looks.riders[static_cast<size_t>(rider)];
  Result out;
  out.holder = parts::child(scene, "HelmetHolder", head).node();
  out.dummyHolder = parts::child(scene, "DummyHelmetHolder", head).node();
  const auto shellMesh = shell(scale), goggleMesh = goggles(scale);
  const Quat rest = Quat::euler(kRestPitch, 0.0f, 0.0f);
  // Shells and visors are read by one index, so both lists must be equally long; with no helmets
  // the holders stay empty.
  for (size_t i = 0; i < look.helmetShells.size(); ++i) {
    SceneObject& helmet = parts::meshObject(scene, "Helmet_" + std::to_string(i), *out.holder,
                                            shellMesh, look.helmetShells[i], {}, rest);
    SceneObject& lens = parts::meshObject(scene, "Goggles_" + std::to_string(i), *out.dummyHolder,
                                          goggleMesh, look.helmetVisors[i], {}, rest);
    helmet.setActive(i == 0);
    lens.setActive(i == 0);
    out.helmets.push_back(helmet);
    out.goggles.push_back(lens);
  }
  return out;
}

}  // namespace dg
