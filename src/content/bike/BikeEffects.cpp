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

// The three surface sprays. Mud: dark, wet clods thrown hard and high that keep their size
// and drop fast. Dirt: brown grit in a lower, shorter fan that thins as it spreads. Smoke:
// grey puffs drifting up slowly and swelling as they fade.
BikeEffects::Result BikeEffects::build(Scene& scene, Node& bike, const Vec3& rearContact,
                                       const Vec3& leftTip, const Vec3& rightTip) {
  Result out;
  ParticleEffect& mud =
      effect(scene, "MudSpray", bike, rearContact, kBackUp, Color::rgb8(52, 36, 22));
  spray(mud, 80.0f, 0.9f, 6.5f, 0.16f, 1.3f);
  mud.coneAngle = 22.0f;
  mud.endSizeFactor = 1.0f;
  mud.sizeVariation = 0.5f;
  mud.colorVariation = 0.3f;
  mud.maxParticles = 120;
  ParticleEffect& smoke =
      effect(scene, "DefaultSmoke", bike, rearContact, kBackUp, Color::rgb8(165, 163, 160, 150));
  spray(smoke, 28.0f, 1.6f, 1.2f, 0.55f, -0.04f);
  smoke.coneAngle = 40.0f;
  smoke.endSizeFactor = 3.5f;
  smoke.sizeVariation = 0.3f;
  smoke.colorVariation = 0.1f;
  ParticleEffect& dirt =
      effect(scene, "BrownDirt", bike, rearContact, kBackUp, Color::rgb8(146, 102, 58, 235));
  spray(dirt, 55.0f, 0.7f, 4.5f, 0.2f, 1.0f);
  dirt.endSizeFactor = 1.6f;
  dirt.sizeVariation = 0.4f;
  dirt.colorVariation = 0.2f;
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
