/*
 * Builds the set behind the menus in one pass: light and sky, then the camera with its animator,
 * then the scenery under one root object. The scenery is placed round the origin with the ground
 * near height 0, and an empty turning holder sits at the stage's top. Sun and camera are created
 * outside that root, so switching the root off leaves them in the scene. The camera's clips are
 * worked out from the layout's rest pose, so a variant moves the flight and the float with its own
 * camera and look-at points.
 */
#include "content/menu/Showroom.h"

#include <memory>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/Turntable.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "content/textures/TrackTextures.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/math/Mat4.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace dg {

namespace {

constexpr float kStageRadius = 2.3f;
constexpr float kFloatSeconds = 8.0f;

Quat facing(const Vec3& from, const Vec3& to) {
  return Quat::lookRotation(to - from);
}

AnimatorControllerPtr cameraController(const MenuLayout& layout) {
  const Vec3 rest = layout.camera;
  const Quat look = facing(rest, layout.lookAt);
  const Vec3 restAngles = look.eulerAngles();
  // The flight starts 14 units back along the line of sight and 7 higher. Its angles are worked
  // out afresh from there, so it starts with the look-at point in the middle of the view.
  const Vec3 far = rest - look * Vec3::forward() * 14.0f + Vec3{0, 7, 0};
  const Vec3 farAngles = facing(far, layout.lookAt).eulerAngles();

  auto flight = std::make_shared<AnimationClip>();
  flight->name = "Camera Flight";
  flight->length = Showroom::kFlightSeconds;
  const float end = Showroom::kFlightSeconds;
  // Comes close to the rest at 60% of the length (1.56 of 2.6 seconds) and settles in the
  // remaining time. The last key is exactly the rest pose, where the float begins, so the change
  // of clip shows no jump.
  flight->tracks.push_back({"",
                            AnimatedProperty::LocalPosition,
                            {{0, far}, {end * 0.6f, rest + Vec3{0, 0.8f, -1.5f}}, {end, rest}}});
  flight->tracks.push_back(
      {"", AnimatedProperty::LocalEulerAngles, {{0, farAngles}, {end, restAngles}}});
  flight->events.push_back({end, "FlightEnded"});

  auto floating = std::make_shared<AnimationClip>();
  floating->name = "Camera Floating";
  floating->length = kFloatSeconds;
  floating->loop = true;
  const Vec3 side = look * Vec3::right() * 0.35f;
  // Sways 0.35 to the right at 2 seconds and 0.35 to the left at 6. The first and last keys are
  // equal, so the loop closes without a jump.
  floating->tracks.push_back({"",
                              AnimatedProperty::LocalPosition,
                              {{0, rest},
                               {kFloatSeconds * 0.25f, rest + side + Vec3{0, 0.12f, 0}},
                               {kFloatSeconds * 0.75f, rest - side - Vec3{0, 0.08f, 0}},
                               {kFloatSeconds, rest}}});
  floating->tracks.push_back(
      {"", AnimatedProperty::LocalEulerAngles, {{0, restAngles}, {kFloatSeconds, restAngles}}});

  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Animate", ParameterType::Bool, 0.0f}};
  controller->states = {{"Still", nullptr, 1.0f},
                        {"CameraFlight", flight, 1.0f},
                        {"CameraFloatingAnimation", floating, 1.0f}};
  // The flight waits for Animate; the float follows once the flight has played through. No
  // transition leads out of the float, so clearing Animate does not end it.
  controller->transitions = {
      {"Still", "CameraFlight", {{"Animate", ConditionMode::If, 0.0f}}, false, 1.0f},
      {"CameraFlight", "CameraFloatingAnimation", {}, true, 1.0f}};
  controller->defaultState = "Still";
  return controller;
}

SceneObject& buildCamera(Scene& scene, const MenuLayout& layout) {
  SceneObject& camera = scene.createObject("MainMenuCam");
  camera.setTag("MainCamera");
  // Matches the flight's last key, so the view is right while Still, which has no clip, is the
  // state. The clips write local values taken from the layout's points, which works because the
  // camera is created without a parent.
  camera.node().setPositionAndRotation(layout.camera, facing(layout.camera, layout.lookAt));
  Camera& view = camera.addComponent<Camera>();
  view.fieldOfView = Showroom::kFieldOfView;
  view.farClipPlane = 400.0f;
  camera.addComponent<Animator>().controller = cameraController(layout);
  return camera;
}

}  // namespace

SceneObject& lightMenuSet(Scene& scene, const MenuLayout& layout) {
  SceneObject& sun = scene.createObject("Sun");
  sun.node().setEulerAngles({42.0f, -40.0f, 0.0f});
  Light& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.intensity = 1.15f;
  light.shadows = LightShadows::Soft;
  RenderSettings& settings = scene.system<RenderSettings>();
  MaterialPtr sky = makeMaterial("MenuSky", Color::white(), nullptr, Shading::Sky);
  sky->skyTop = layout.theme.skyTop;
  sky->skyHorizon = layout.theme.skyHorizon;
  settings.skybox = sky;
  settings.fog = true;
  settings.fogFollowsSky = true;
  // The haze is complete at 320, short of the menu camera's far plane at 400, so distant scenery
  // fades out before it is cut off.
  settings.fogStart = 70.0f;
  settings.fogEnd = 320.0f;
  return sun;
}

namespace {

// The yard: dirt around the stage, grass beyond, hills on the horizon.
void buildYard(Scene& scene, Node& set) {
  MaterialPtr grass =
      makeMaterial("MenuGrass", Color::white(), TrackTextures::ground(Weather::Green));
  grass->textureScale = {60, 60};
  // Centred at -0.2 and 0.2 thick, the grass has its top at -0.1; the dirt's top is at -0.09 + 0.1
  // = 0.01. The gap keeps the two faces from flickering where they overlap.
  parts::meshObject(scene, "Grass", set, std::make_shared<Mesh>(shapes::cylinder(180.0f, 0.2f, 32)),
                    grass, {0, -0.2f, 0});
  MaterialPtr dirt = makeMaterial("MenuDirt", Color::white(), TrackTextures::road(Weather::Green));
  dirt->textureScale = {8, 8};
  parts::meshObject(scene, "Yard", set, std::make_shared<Mesh>(shapes::cylinder(26.0f, 0.2f, 28)),
                    dirt, {0, -0.09f, 0});
  MeshBuilder hills;
  const Vec3 spots[] = {
      {-60, -14, 90}, {-15, -18, 120}, {40, -12, 100}, {90, -16, 70}, {-100, -15, 50}};
  // Flattened spheres sunk until just their caps show: a half height of 34 * 0.7 = 23.8 centred at
  // -14 leaves a hill 9.8 high.
  for (const Vec3& p : spots) {
    hills.append(shapes::sphere(34.0f, 8, 14), Mat4::trs(p, Quat::identity(), {1.6f, 0.7f, 1.0f}));
  }
  parts::meshObject(scene, "Hills", set, hills.build("MenuHills", true),
                    makeMaterial("MenuHill", Color::rgb8(70, 120, 64)));
}

void buildStage(Scene& scene, Node& set, const MenuLayout& layout) {
  parts::meshObject(
      scene, "Stage", set,
      std::make_shared<Mesh>(shapes::cylinder(kStageRadius, Showroom::kStageHeight, 36)),
      makeMaterial("MenuStage", Color::rgb8(120, 124, 132)), {0, Showroom::kStageHeight * 0.5f, 0});
  // Wider than the stage by 0.15 but lower (0.18 against 0.3), so it shows as a step round the
  // stage's foot.
  parts::meshObject(scene, "StageRim", set,
                    std::make_shared<Mesh>(
                        shapes::cylinder(kStageRadius + 0.15f, Showroom::kStageHeight * 0.6f, 36)),
                    makeMaterial("MenuStageRim", layout.theme.accent),
                    {0, Showroom::kStageHeight * 0.3f, 0});
}

// Tyre walls in a half ring behind the stage, flags and a ramp.
void buildProps(Scene& scene, Node& set, const Palette& palette) {
  MeshBuilder tyres;
  const Mesh tyre = shapes::tyre(0.45f, 0.22f, 0.32f, 0.1f, 14);
  // Thirteen stacks from -72 to 72 degrees, 9 from the centre, each three tyres high with centres
  // at 0.16, 0.48 and 0.8. All of them go into one mesh.
  for (int i = -6; i <= 6; ++i) {
    const float angle = static_cast<float>(i) * 12.0f;
    const Quat around = Quat::euler(0, angle, 0);
    const Vec3 base = around * Vec3{0, 0, 9.0f};
    for (int layer = 0; layer < 3; ++layer) {
      tyres.append(tyre, Mat4::trs(base + Vec3{0, 0.16f + 0.32f * layer, 0},
                                   around * Quat::euler(0, 0, 90), Vec3::one()));
    }
  }
  parts::meshObject(scene, "TyreWall", set, tyres.build("MenuTyres"),
                    makeMaterial("MenuTyre", Color::rgb8(28, 28, 30)));
  MeshBuilder poles;
  const MaterialPtr flags[] = {palette.flagRed, palette.flagYellow, palette.flagBlue};
  // The poles share one material and are merged; the flags use three in turn, so each is an object
  // of its own.
  for (int i = 0; i < 6; ++i) {
    const float x = -10.0f + 4.0f * static_cast<float>(i);
    const Vec3 top{x, 5.2f, 12.0f + (i % 2) * 1.5f};
    poles.append(shapes::cylinderBetween({x, 0, top.z}, top, 0.06f));
    parts::meshObject(scene, "Flag" + std::to_string(i), set,
                      std::make_shared<Mesh>(shapes::pennant(1.6f, 0.9f)), flags[i % 3],
                      top - Vec3{0, 0.5f, 0});
  }
  parts::meshObject(scene, "FlagPoles", set, poles.build("MenuPoles"), palette.pole);
  parts::meshObject(scene, "Ramp", set, std::make_shared<Mesh>(shapes::wedge(7.0f, 4.0f, 2.2f)),
                    palette.rampDirt, {9.0f, 0, 6.0f}, Quat::euler(0, -35, 0));
}

}  // namespace

Showroom buildShowroom(Scene& scene, const MenuLayout& layout) {
  Showroom made;
  made.sun = lightMenuSet(scene, layout);
  made.camera = buildCamera(scene, layout);
  SceneObject& set = scene.createObject("MainMenuLiveScene");
  const Palette palette = Palette::create();
  buildYard(scene, set.node());
  buildStage(scene, set.node(), layout);
  buildProps(scene, set.node(), palette);
  SceneObject& holder = scene.createObject("Showroom_Stage", &set.node());
  // Level with the top of the drawn stage, which itself stays still: the Turntable turns just this
  // holder, whose node is handed out as the stage.
  holder.node().setLocalPosition({0, Showroom::kStageHeight, 0});
  holder.node().setLocalEulerAngles({0, 120, 0});
  holder.addComponent<Turntable>();
  made.stage = holder.node();
  made.liveScene = set;
  return made;
}

}  // namespace dg
