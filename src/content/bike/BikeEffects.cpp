#include "content/bike/BikeEffects.h"

#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"

namespace dg {

namespace {

// Spraying backward and a little up from the rear wheel.
const Quat kBackUp = Quat::euler(-20.0f, 180.0f, 0.0f);

ParticleEffect& effect(Scene& scene, const char* name, Node& parent, const Vec3& at,
                       const Quat& aim, const Color& colour) {
  ParticleEffect& e = parts::child(scene, name, parent, at, aim).addComponent<ParticleEffect>();
  e.playOnAwake = false;
  e.startColor = colour;
  return e;
}

void spray(ParticleEffect& e, float rate, float lifetime, float speed, float size, float gravity) {
  e.emissionRate = rate;
  e.startLifetime = lifetime;
  e.startSpeed = speed;
  e.startSize = size;
  e.gravityModifier = gravity;
  e.coneAngle = 30.0f;
}

ParticleEffect& flame(Scene& scene, const char* name, Node& bike, const Vec3& tip) {
  ParticleEffect& f =
      effect(scene, name, bike, tip, Quat::euler(0.0f, 180.0f, 0.0f), Color::rgb8(255, 140, 40));
  spray(f, 0.0f, 0.15f, 3.0f, 0.12f, 0.0f);
  f.coneAngle = 8.0f;
  f.maxParticles = 50;
  f.endSizeFactor = 0.3f;
  f.playOnAwake = true;  // always on; the controller sets its emission rate
  return f;
}

}  // namespace

BikeEffects::Result BikeEffects::build(Scene& scene, Node& bike, const Vec3& rearContact,
                                       const Vec3& leftTip, const Vec3& rightTip) {
  Result out;
  ParticleEffect& mud =
      effect(scene, "MudSpray", bike, rearContact, kBackUp, Color::rgb8(70, 48, 30));
  spray(mud, 60.0f, 0.7f, 5.0f, 0.25f, 1.0f);
  ParticleEffect& smoke =
      effect(scene, "DefaultSmoke", bike, rearContact, kBackUp, Color::rgb8(200, 200, 200, 160));
  spray(smoke, 25.0f, 1.2f, 1.0f, 0.5f, -0.05f);
  ParticleEffect& dirt =
      effect(scene, "BrownDirt", bike, rearContact, kBackUp, Color::rgb8(140, 100, 60));
  spray(dirt, 40.0f, 0.6f, 4.0f, 0.2f, 1.0f);
  out.mud = mud;
  out.smoke = smoke;
  out.dirt = dirt;
  out.flameLeft = flame(scene, "NitroFlameLeft", bike, leftTip);
  out.flameRight = flame(scene, "NitroFlameRight", bike, rightTip);
  return out;
}

Prefab BikeEffects::wheelDust() {
  return {"WheelParticle", [](SceneObject& root) {
            ParticleEffect& dust = root.addComponent<ParticleEffect>();
            dust.playOnAwake = false;
            dust.startColor = Color::rgb8(150, 120, 90, 200);
            spray(dust, 35.0f, 0.8f, 1.5f, 0.4f, -0.02f);
          }};
}

}  // namespace dg
