/*
 * Builds the demo scene in code, from generated shapes, a painted texture and a computed tone
 * rather than picture or sound files. The world comes first and the overlay canvas second, and the
 * two share nothing but the scene. The ground mesh and the boxes take their heights from the same
 * function, hills(), so changing the terrain moves the boxes with it.
 */
#include "support/DemoScene.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"

namespace dg::testing {

namespace {

TexturePtr sandTexture() {
  auto t = std::make_shared<Texture>("Sand", 64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Integer division makes squares of 8 pixels: pixel (9, 3) gives 1 + 0, which is odd, so it
      // is dark. Eight squares fit along each side, an even number, so the pattern repeats without
      // a seam.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      t->setPixel(x, y, light ? Color::rgb8(214, 186, 132) : Color::rgb8(196, 166, 112));
    }
  }
  return t;
}

// The product of sine and cosine lies between -1 and 1, so heights run from -1.2 to 0 and the
// ground never rises above y = 0.
float hills(float x, float z) {
  return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.04f) - 0.6f;
}

// A box standing on the ground at (x, z).
void addBox(Scene& scene, const char* name, float x, float z, Vec3 size, Color color) {
  SceneObject& o = scene.createObject(name);
  // Half the height lifts the centre so that the base meets the ground, and 0.05 sinks it slightly
  // to hide gaps on a slope. The red box, 2 high at x = 0, gets -0.6 + 1 - 0.05 = 0.35.
  o.node().setPosition({x, hills(x, z) + size.y * 0.5f - 0.05f, z});
  o.addComponent<MeshRenderer>(MeshShapes::box(size), makeMaterial(name, color));
}

AudioClipPtr humClip() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Hum";
  clip->sampleRate = 22050;
  clip->samples.resize(22050);  // one second holds 110 whole periods, so it loops cleanly
  for (size_t i = 0; i < clip->samples.size(); ++i) {
    clip->samples[i] =
        0.1f * std::sin(2.0f * math::kPi * 110.0f * static_cast<float>(i) / 22050.0f);
  }
  return clip;
}

void buildWorld(Scene& scene) {
  RenderSettings& settings = scene.system<RenderSettings>();
  settings.skybox = makeMaterial("Sky", Color::white(), nullptr, Shading::Sky);
  settings.skybox->skyTop = {0.25f, 0.5f, 0.9f, 1};
  settings.skybox->skyHorizon = {0.75f, 0.85f, 0.95f, 1};
  settings.fog = true;
  // Fog in the horizon's colour lets distant ground fade into the sky without a visible edge.
  settings.fogColor = settings.skybox->skyHorizon;
  settings.fogStart = 40.0f;
  settings.fogEnd = 180.0f;

  SceneObject& camera = scene.createObject("Camera");
  camera.setTag("MainCamera");
  camera.node().setPosition({0, 5, -12});
  camera.node().lookAt({0, 1, 6});
  // Well beyond the fog's end at 180, so the far plane cuts off nothing that the fog has not
  // already covered.
  camera.addComponent<Camera>().farClipPlane = 400.0f;

  SceneObject& sun = scene.createObject("Sun");
  sun.node().setEulerAngles({50, 30, 0});
  Light& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.color = {1.0f, 0.95f, 0.85f, 1};
  light.shadows = LightShadows::Soft;

  SceneObject& ground = scene.createObject("Ground");
  MaterialPtr sand = makeMaterial("Sand", Color::white(), sandTexture());
  sand->textureScale = {0.25f, 0.25f};  // one picture every four metres
  ground.addComponent<MeshRenderer>(MeshShapes::ground(240, 240, 60, hills), sand);
  addBox(scene, "DemoBox", 0, 6, {2, 2, 2}, {0.85f, 0.12f, 0.1f, 1});
  addBox(scene, "Tower", -6, 12, {1.5f, 4, 1.5f}, {0.15f, 0.3f, 0.85f, 1});
  addBox(scene, "Crate", 5, 9, {1, 1, 1}, {0.95f, 0.8f, 0.15f, 1});

  SceneObject& dust = scene.createObject("Dust");
  dust.node().setPosition({3, 0.2f, 4});
  dust.node().setEulerAngles({-70, 0, 0});
  ParticleEffect& fx = dust.addComponent<ParticleEffect>();
  fx.startColor = {0.8f, 0.7f, 0.55f, 0.7f};
  fx.emissionRate = 30.0f;
  fx.startSize = 0.8f;

  AudioSource& hum = camera.addComponent<AudioSource>();
  hum.clip = humClip();
  hum.loop = true;
  hum.playOnAwake = true;
  // On top of the clip's own amplitude of 0.1, this leaves a peak of about 0.03.
  hum.volume = 0.3f;
}

void buildInterface(Scene& scene) {
  UiBuilder ui(scene);
  SceneObject& canvas = ui.canvas("DemoCanvas");
  // Offsets are measured from the corner or edge named by the first pair, so the title needs a
  // negative y to hang below the top, and the right-hand button a negative x to stay inside.
  ui.label(canvas.node(), "DUNEGRIT DEMO", Place::at({0, 1}, {40, -30}, {800, 90}), 56,
           Color::white(), TextAnchor::UpperLeft, true);
  ui.button(canvas.node(), "PLAY", Place::at({0, 0}, {60, 60}, {420, 150}));
  ui.button(canvas.node(), "GARAGE", Place::at({1, 0}, {-60, 60}, {420, 150}),
            {{0.15f, 0.6f, 0.3f, 1}, Color::white(), 44});
  ui.slider(canvas.node(), "Volume", Place::at({0.5f, 0}, {0, 110}, {600, 36}), 0, 1, 0.6f);
}

}  // namespace

void DemoScene::build(Scene& scene) {
  buildWorld(scene);
  buildInterface(scene);
}

}  // namespace dg::testing
