/*
 * Turns a finished bike model into one that can be ridden. build adds the controller, the control
 * record and its two input sources to the model's root, then makes the wheel colliders, the
 * centre-of-mass marker and the tyre dust as children of that root and hands them to the
 * controller. The controller has to exist before those steps, as they read from it or write into
 * it. The root is switched off last.
 */
#include "content/bike/TouchBikeAssembly.h"

#include <string>

#include "content/bike/BikeLayout.h"
#include "content/bike/BikeSoundClips.h"
#include "content/level/WeatherDust.h"
#include "content/parts/SceneParts.h"
#include "content/textures/Weather.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeAudio.h"
#include "riding/BikeController.h"
#include "riding/BikeKeyboardInput.h"
#include "riding/MobileInput.h"
#include "riding/controlHub.h"
#include "state/Constants.h"

namespace dg {

namespace {

WheelCollider& wheel(Scene& scene, Node& root, const char* name, const Vec3& axle, float radius) {
  SceneObject& o =
      parts::child(scene, name, root, axle + Vec3(0.0f, TouchBikeAssembly::kRestLift, 0.0f));
  WheelCollider& w = o.addComponent<WheelCollider>();
  w.setRadius(radius);
  w.setSuspensionDistance(TouchBikeAssembly::kTravel);
  w.setSuspensionSpring({TouchBikeAssembly::kSpring, TouchBikeAssembly::kDamper, 0.5f});
  // grip is a copy, so the changes count only once it is set back. Starting from the wheel's own
  // curve keeps the values that are not named here.
  WheelFrictionCurve grip = w.forwardFriction();
  grip.extremumSlip = TouchBikeAssembly::kGripPeakSlip;
  grip.extremumValue = TouchBikeAssembly::kGripPeak;
  grip.asymptoteValue = TouchBikeAssembly::kGripSliding;
  w.setForwardFriction(grip);
  return w;
}

ParticleEffect& tyreDust(Scene& scene, Node& root, const std::string& name, const Vec3& at) {
  SceneObject& o = parts::child(scene, name, root, at, Quat::euler(-30.0f, 180.0f, 0.0f));
  ParticleEffect& dust = o.addComponent<ParticleEffect>();
  dust.emissionRate = 30.0f;
  dust.startLifetime = 0.7f;
  dust.gravityModifier = 0.3f;
  dust.playOnAwake = false;
  return dust;
}

void addSound(SceneObject& root) {
  AudioSource& engine = root.addComponent<AudioSource>();
  engine.loop = true;
  engine.spatialBlend = 1.0f;
  BikeAudio& audio = root.addComponent<BikeAudio>();
  const BikeSoundClips& clips = BikeSoundClips::shared();
  audio.engineStartSound = clips.start;
  audio.gearingSound = clips.gear;
  audio.IdleRPM = clips.idle;
  audio.highRPM = clips.high;
  audio.skid = clips.skid;
}

// The dust of each weather: the surface's own colour on green country; on the ground, sand in
// the desert and snow spray on snow (mud keeps its colour), as the profile's bikes throw.
void takeSurfaces(const std::vector<BikeCatalog::Surface>& surfaces, BikeController& bike) {
  for (const BikeCatalog::Surface& s : surfaces) {
    // The length of the green list serves as the counter. With surfaces flagged loose, grounded,
    // grounded, grounded, the second and third are taken and the fourth is passed over. Each
    // surface taken adds one entry to all three lists, so an index means the same tag in every
    // weather.
    if (!s.grounded || bike.Tire_GrassParticles_Setup.size() == 2) continue;
    const bool ground = s.tag == Constants::GroundTag;
    auto dust = [&](Weather w) {
      return ground ? WeatherDust::dustOf(w, s.brakeColor) : s.brakeColor;
    };
    bike.Tire_GrassParticles_Setup.push_back({s.tag, s.brakeColor});
    bike.Tire_DessertParticles_Setup.push_back({s.tag, dust(Weather::Desert)});
    bike.Tire_SnowParticles_Setup.push_back({s.tag, dust(Weather::Snow)});
  }
  // Chosen after the loop, when the three sets are complete.
  bike.ChooseTireParticles(weatherName(Weather::Green));
}

}  // namespace

TouchBike TouchBikeAssembly::build(Scene& scene, const BikeSpec& bikeData,
                                   const BikeCatalog& catalog, const BuiltBike& model) {
  Scene::ConstructionScope building(scene);
  TouchBike out{model, {}, {}, {}, {}};
  SceneObject& root = *model.root;
  const BikeLayout l(bikeData);
  model.body->setMass(kMass);
  model.body->setContinuousCollision(true);
  BikeController& bike = root.addComponent<BikeController>();
  out.controller = bike;
  out.hub = root.addComponent<controlHub>();
  out.hub->restartBike = true;
  out.touch = root.addComponent<MobileInput>();
  out.touch->setEnabled(false);
  out.keyboard = root.addComponent<BikeKeyboardInput>();
  out.keyboard->bike = bike;
  bike.ctrlHub = root;
  bike.m_body = model.body;
  bike.coll_frontWheel = wheel(scene, root.node(), "coll_frontWheel", l.frontAxle, l.wheelRadius);
  bike.coll_rearWheel = wheel(scene, root.node(), "coll_rearWheel", l.rearAxle, l.wheelRadius);
  bike.meshFrontWheel = model.wheelFront;
  bike.meshRearWheel = model.wheelBack;
  bike.steeringWheel = model.bikeSteer;
  // The marker's height comes from the controller's own normalCoM, so the marker and the
  // controller start from the same figure.
  bike.CoM = parts::child(scene, "CoM", root.node(), {0.0f, bike.normalCoM, 0.0f}).node();
  bike.SmokeParticles_OBJ = {model.effects.smoke->object()};
  bike.NitroParticle_Obj = {model.effects.flameLeft->object(), model.effects.flameRight->object()};
  bike.Tire_Particles = {
      tyreDust(scene, root.node(), "FrontTyreDust", {0.0f, 0.05f, l.frontAxle.z}),
      tyreDust(scene, root.node(), "RearTyreDust", {0.0f, 0.05f, l.rearAxle.z})};
  takeSurfaces(catalog.surfaces, bike);
  addSound(root);
  root.setActive(false);
  return out;
}

}  // namespace dg
