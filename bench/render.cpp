// Frames per second of the windowed loop (engine step, sound snapshot, drawing, swap) on a
// stand-in race scene: a track-sized terrain of about 50,000 triangles, ten bikes of simple
// parts riding round it with dust behind each, a chase camera, a mini-map camera and a HUD
// canvas. Run on Mesa's software renderer as a 2-core machine would:
//
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen build/bench/bench_render
//
// The last frame is written to bench_render.png to look at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/app/WindowedRunner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

using namespace dg;

// This is a bit index, not a mask: the dust objects carry layer 8, and the mini-map camera clears
// bit 1u << 8 = 256 from its culling mask. Both uses have to agree on it.
constexpr int kEffectsLayer = 8;

// Shared by the terrain mesh and the riders, so the bikes stay on the ground as long as both use
// it. Heights lie within ±5.5. The mesh samples it only every 5 m (800 / 160 cells), so between
// vertices a wheel can sit slightly off the drawn surface.
float terrainHeight(float x, float z) {
  return 4.0f * std::sin(x * 0.013f) * std::cos(z * 0.011f) +
         1.5f * std::sin(x * 0.05f + z * 0.03f);
}

// Rides round an oval at its own speed, following the ground.
class Rider : public Behaviour {
 public:
  // The angle is in radians and the speed in radians per second: at 0.08 a lap takes about 2π /
  // 0.08 = 79 s.
  float angle = 0, speed = 0.08f, radiusX = 180, radiusZ = 120;
  void update() override {
    angle += speed * time().deltaTime();
    const Vec3 p{radiusX * std::cos(angle), 0, radiusZ * std::sin(angle)};
    // The derivative of the position by the angle, so the bike faces along the oval: at angle 0 it
    // stands at x = 180 and looks along +z. The zero y keeps the bike level on slopes.
    const Vec3 ahead{-radiusX * std::sin(angle), 0, radiusZ * std::cos(angle)};
    node().setPosition({p.x, terrainHeight(p.x, p.z), p.z});
    node().setRotation(Quat::lookRotation(ahead));
  }
};

// Follows a rider from behind and above.
class Chase : public Behaviour {
 public:
  Ref<Rider> target;
  // Works in the late pass, so it reads the position the rider took in this frame's update and
  // doesn't trail it by a frame. The target is used unchecked and must be set before the first
  // frame, as buildRace does.
  void lateUpdate() override {
    const Node& t = target->node();
    node().setPosition(t.position() - t.forward() * 7.0f + Vec3(0, 3, 0));
    node().lookAt(t.position() + Vec3(0, 1, 0));
  }
};

// The mesh is taken by value so that a caller can pass one mesh to several parts, as addBike does
// with its wheel; only this copy of the pointer is moved.
void part(Scene& scene, Node& bike, std::shared_ptr<Mesh> mesh, Vec3 at, Color color) {
  SceneObject& o = scene.createObject("Part", &bike);
  o.node().setLocalPosition(at);
  o.addComponent<MeshRenderer>(std::move(mesh), makeMaterial("Paint", color));
}

Rider& addBike(Scene& scene, int index) {
  SceneObject& bike = scene.createObject("Bike" + std::to_string(index));
  // Keeps every channel within 0 to 1 for the ten bikes: index 0 gives (0.2, 0.9, 0.3), index 9
  // gives (0.92, 0.27, 0.75). From index 11 on, red would pass 1.
  const Color livery = Color(0.2f + 0.08f * index, 0.9f - 0.07f * index, 0.3f + 0.05f * index);
  auto wheel = MeshShapes::cylinder(0.34f, 0.12f, 16, Color::gray() * 0.4f);
  part(scene, bike.node(), wheel, {0, 0.34f, 0.7f}, Color::white());
  part(scene, bike.node(), wheel, {0, 0.34f, -0.7f}, Color::white());
  part(scene, bike.node(), MeshShapes::box({0.25f, 0.35f, 1.1f}), {0, 0.75f, 0}, livery);
  part(scene, bike.node(), MeshShapes::box({0.3f, 0.2f, 0.45f}), {0, 0.95f, 0.25f}, livery);
  part(scene, bike.node(), MeshShapes::box({0.08f, 0.7f, 0.08f}), {0, 0.7f, 0.6f}, Color::gray());
  part(scene, bike.node(), MeshShapes::box({0.6f, 0.05f, 0.05f}), {0, 1.08f, 0.55f},
       Color::black());
  part(scene, bike.node(), MeshShapes::box({0.35f, 0.6f, 0.25f}), {0, 1.35f, -0.05f},
       livery * 0.8f);
  part(scene, bike.node(), MeshShapes::box({0.25f, 0.25f, 0.25f}), {0, 1.8f, 0.05f},
       Color::white());
  part(scene, bike.node(), MeshShapes::box({0.12f, 0.5f, 0.12f}), {0.22f, 0.85f, -0.05f},
       Color::black());
  part(scene, bike.node(), MeshShapes::box({0.12f, 0.5f, 0.12f}), {-0.22f, 0.85f, -0.05f},
       Color::black());
  SceneObject& dust = scene.createObject("Dust", &bike.node());
  dust.setLayer(kEffectsLayer);
  dust.node().setLocalPosition({0, 0.2f, -0.9f});
  // The half turn points the emitter backwards and the -20 tilts it upwards; being a child of the
  // bike, it turns with it.
  dust.node().setLocalEulerAngles({-20, 180, 0});
  ParticleEffect& fx = dust.addComponent<ParticleEffect>();
  fx.emissionRate = 30;
  fx.startColor = {0.75f, 0.65f, 0.5f, 0.6f};
  fx.startSize = 0.9f;
  Rider& rider = bike.addComponent<Rider>();
  // Bike 9 starts 0.225 rad ahead of bike 0 and is also 0.018 rad/s faster, so the field slowly
  // spreads out.
  rider.angle = 0.025f * index;  // the others ahead of the camera's rider
  rider.speed = 0.08f + 0.002f * index;
  // Three lanes of 180, 182 and 184 m; radiusZ is the same for all, so the lanes close up towards
  // the z ends of the oval.
  rider.radiusX = 180.0f + 2.0f * (index % 3);
  return rider;
}

void buildTerrain(Scene& scene) {
  auto mesh = MeshShapes::ground(800, 800, 160, terrainHeight);  // 51,200 triangles
  mesh->colors.resize(mesh->positions.size());
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const float h = mesh->positions[i].y;
    // Blends from sand at height -5 to green at +5; height 0 gives 0.5, an even mix.
    mesh->colors[i] =
        lerp(Color::rgb8(200, 170, 120), Color::rgb8(120, 150, 80), (h + 5.0f) / 10.0f);
  }
  // The colours were edited in place, so the revision moves on once they are complete.
  ++mesh->revision;
  scene.createObject("Terrain")
      .addComponent<MeshRenderer>(mesh, makeMaterial("Ground", Color::white()))
      .castShadows = false;
}

// Nothing updates these texts after they are built. Offsets run inwards from the anchored corner
// or edge, hence the negative x on the right-hand side.
void buildHud(Scene& scene) {
  UiBuilder ui(scene);
  SceneObject& hud = ui.canvas("Hud");
  ui.label(hud.node(), "POS 3/10", Place::at({0, 1}, {40, -30}, {400, 80}), 56, Color::white(),
           TextAnchor::UpperLeft, true);
  ui.label(hud.node(), "LAP 2/3", Place::at({0, 1}, {40, -110}, {400, 80}), 44, Color::white(),
           TextAnchor::UpperLeft);
  ui.label(hud.node(), "01:23:45", Place::at({0.5f, 1}, {0, -30}, {400, 80}), 56, Color::white(),
           TextAnchor::UpperCenter, true);
  ui.label(hud.node(), "87 KM/H", Place::at({1, 1}, {-40, -30}, {400, 80}), 56, Color::white(),
           TextAnchor::UpperRight, true);
  Image& nitro = ui.panel(hud.node(), "Nitro", Place::at({1, 1}, {-40, -120}, {360, 30}),
                          {0.2f, 0.7f, 1, 0.9f});
  nitro.type = ImageType::Filled;
  nitro.setFillAmount(0.6f);
  ui.button(hud.node(), "<", Place::at({0, 0}, {40, 40}, {200, 200}));
  ui.button(hud.node(), ">", Place::at({0, 0}, {280, 40}, {200, 200}));
  ui.button(hud.node(), "BRAKE", Place::at({1, 0}, {-280, 40}, {200, 200}));
  ui.button(hud.node(), "GAS", Place::at({1, 0}, {-40, 40}, {200, 200}));
}

void buildRace(Scene& scene) {
  RenderSettings& settings = scene.system<RenderSettings>();
  settings.skybox = makeMaterial("Sky", Color::white(), nullptr, Shading::Sky);
  settings.fog = true;
  // Read from the sky material, so the skybox has to be assigned first. Sharing the horizon's
  // colour lets distant ground fade into the sky.
  settings.fogColor = settings.skybox->skyHorizon;
  settings.fogStart = 80;
  // Below the chase camera's far plane of 500, so that geometry is lost in fog before it is
  // clipped.
  settings.fogEnd = 450;
  SceneObject& sun = scene.createObject("Sun");
  sun.node().setEulerAngles({45, 60, 0});
  Light& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.shadows = LightShadows::Hard;
  buildTerrain(scene);
  Rider* first = nullptr;
  for (int i = 0; i < 10; ++i) {
    Rider& r = addBike(scene, i);
    // The camera follows bike 0, the rearmost at the start, which puts the others in view.
    if (!first) first = &r;
  }
  SceneObject& eye = scene.createObject("ChaseCamera");
  eye.setTag("MainCamera");
  eye.addComponent<Camera>().farClipPlane = 500;
  eye.addComponent<Chase>().target = first;
  SceneObject& map = scene.createObject("MiniMap");
  map.node().setPosition({0, 300, 0});
  map.node().setEulerAngles({90, 0, 0});
  Camera& mini = map.addComponent<Camera>();
  mini.orthographic = true;
  mini.orthographicSize = 200;
  mini.viewport = {0.78f, 0.05f, 0.2f, 0.28f};
  mini.depth = 1;
  mini.clear = CameraClear::SolidColor;
  mini.farClipPlane = 600;
  mini.cullingMask &= ~(1u << kEffectsLayer);  // no dust on the map
  // The ground lies about 300 m below this camera, well inside the 80 to 450 fog range, so fog
  // would tint the whole map.
  mini.fog = false;
  buildHud(scene);
}

void BM_RaceFrame(benchmark::State& state) {
  // Without an X display the window goes offscreen. The final 0 keeps a driver the user has
  // already set, and this has to happen before the runner opens its window.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine engine({1, false});
  engine.scenes().registerScene("RaceStandIn", buildRace);
  engine.scenes().loadScene("RaceStandIn");
  WindowedRunner runner(engine);
  RunSettings settings;
  // Waiting for the display's refresh would cap the measured rate.
  settings.window.vsync = false;
  settings.sound = false;
  settings.pauseWhenUnfocused = false;
  std::string error;
  if (!runner.open(settings, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Half a second of simulated time, run before the timed loop so that start-up work stays out of
  // the figure.
  runner.runFrames(30, 1.0f / 60.0f);  // uploads and particles settle
  // The runner waits for each frame to be finished before showing it, so the figure counts
  // whole frames, not ones merely queued.
  for (auto _ : state) runner.runFrames(1, 1.0f / 60.0f);
  const RenderStats& stats = runner.renderer().stats();
  // Iterations divided by elapsed time: 180 frames in 3 s show as 60.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["culled_chunks"] = stats.culledChunks;
  state.counters["particles"] = stats.particles;
  // Comes after the timed loop, so writing the picture costs the result nothing.
  runner.saveScreenshot("bench_render.png", error);
}
// Wall time is needed because a software renderer draws on threads of its own, whose work the main
// thread's CPU time would miss.
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
