/*
 * Assembles the podium under one root object, with the poses of its children given relative to
 * that root. build creates the root and moves it to kOrigin, lets buildStage add the floor and
 * backdrop, then makes one step, rider stand and bike spot for each place. References to what
 * later code needs are gathered in the BuiltPodium it returns. The root is switched off last.
 */
#include "content/podium/PodiumBuilder.h"

#include <memory>
#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace dg {

namespace {

constexpr float kStepWidth = 2.0f;
constexpr std::array<float, 3> kStepX{0.0f, -kStepWidth - 0.1f, kStepWidth + 0.1f};
// The camera stands on -Z looking at the steps; stands face it.
const Quat kFacingCamera = Quat::euler(0.0f, 180.0f, 0.0f);

std::shared_ptr<const Mesh> stepMesh(float height) {
  MeshBuilder b;
  // The box is centred on its origin; lifting it by half its height puts its foot on the floor, so
  // the first step spans 0 to 1.2.
  b.append(shapes::box({kStepWidth, height, kStepWidth}),
           Mat4::translation({0.0f, height * 0.5f, 0.0f}));
  return b.build("PodiumStep");
}

void buildStage(Scene& scene, Node& root, const Palette& palette) {
  MeshBuilder floor, backdrop;
  // Sunk by half its thickness so that the top lies at height 0, where the steps and bikes stand.
  floor.append(shapes::cylinder(12.0f, 0.2f, 24), Mat4::translation({0.0f, -0.1f, 0.0f}));
  backdrop.append(shapes::box({12.0f, 5.0f, 0.3f}), Mat4::translation({0.0f, 2.5f, 3.0f}));
  SceneObject& stage =
      parts::meshObject(scene, "Floor", root, floor.build("PodiumFloor"), palette.concrete);
  // The collider is the square around the round floor, so its corners reach past the drawn edge.
  // The backdrop gets no collider.
  stage.addComponent<BoxCollider>(Vec3(24.0f, 0.2f, 24.0f), Vec3(0.0f, -0.1f, 0.0f));
  parts::meshObject(scene, "Backdrop", root, backdrop.build("PodiumBackdrop"), palette.chequer);
}

}  // namespace

BuiltPodium PodiumBuilder::build(Scene& scene, const Palette& palette) {
  BuiltPodium out;
  SceneObject& root = scene.createObject("Podium");
  root.node().setPosition(kOrigin);
  out.root = root;
  buildStage(scene, root.node(), palette);
  const MaterialPtr colours[3] = {palette.podiumGold, palette.podiumSilver, palette.podiumBronze};
  for (size_t place = 0; place < 3; ++place) {
    const float h = kStepHeights[place], x = kStepX[place];
    const std::string n = std::to_string(place + 1);
    SceneObject& step = parts::meshObject(scene, "Step" + n, root.node(), stepMesh(h),
                                          colours[place], {x, 0.0f, 0.0f});
    step.addComponent<BoxCollider>(Vec3(kStepWidth, h, kStepWidth), Vec3(0.0f, h * 0.5f, 0.0f));
    out.steps[place] = step;
    out.riderStands[place] =
        parts::child(scene, "RiderStand" + n, root.node(), {x, h, 0.0f}, kFacingCamera).node();
    // The factor 1.4 spreads the bikes wider than the steps, to 2.94 either side of the middle.
    // They stand 3 m towards the camera, turned a quarter so that it sees them from the side.
    out.bikeSpots[place] = parts::child(scene, "BikeSpot" + n, root.node(), {x * 1.4f, 0.0f, -3.0f},
                                        Quat::euler(0.0f, 90.0f, 0.0f))
                               .node();
  }
  out.fireworks = parts::child(scene, "FireworksAnchor", root.node(), {0.0f, 7.0f, 4.0f}).node();
  const Vec3 eye(0.0f, 2.6f, -10.0f);
  SceneObject& camera = parts::child(scene, "PodiumCamera", root.node(), eye,
                                     Quat::lookRotation(Vec3(0.0f, 1.4f, 0.0f) - eye));
  camera.addComponent<Camera>().fieldOfView = 45.0f;
  // The camera is switched off on its own object as well as through the root, so showing the set
  // takes switching on both.
  camera.setActive(false);
  out.camera = camera;
  root.setActive(false);
  return out;
}

}  // namespace dg
