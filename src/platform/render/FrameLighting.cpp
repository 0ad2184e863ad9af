/*
 * Builds the lighting of a frame from the active scene's settings, then adds the lights of the
 * active and the persistent scene to the same result. The highest directional intensity so far is
 * carried from one scene to the next, so both compete for a single sun.
 */
#include "platform/render/FrameLighting.h"

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace dg {

namespace {
void addLights(const Scene& scene, FrameLighting& out, float& brightestSun) {
  const RenderWorld* world = scene.findSystem<RenderWorld>();
  if (!world) return;
  for (const Light* light : world->lights().items()) {
    const Color c = light->color * light->intensity;
    if (light->type == LightType::Directional) {
      // On a tie the first light found stays, and as the value starts at 0, a directional light of
      // zero intensity never becomes the sun.
      if (light->intensity <= brightestSun) continue;
      brightestSun = light->intensity;
      out.hasSun = true;
      out.toSun = -light->node().forward();
      out.sunColor = c;
      out.sunShadows = light->shadows != LightShadows::None;
      out.softShadows = light->shadows == LightShadows::Soft;
    } else {
      // The drawn position keeps a light on an interpolated body in step with the body as seen.
      out.points.push_back({DrawnPoses::of(light->node()).translationPart(), light->range, c});
    }
  }
}
}  // namespace

FrameLighting FrameLighting::gather(const Scene& active, const Scene& persistent) {
  FrameLighting out;
  if (const RenderSettings* settings = active.findSystem<RenderSettings>()) {
    out.ambient = settings->ambientLight;
    out.fog = settings->fog;
    out.fogColor = settings->fogColor;
    out.fogStart = settings->fogStart;
    out.fogEnd = settings->fogEnd;
    out.sky = settings->skybox;
    // Fog in the horizon's colour lets distant things fade into the sky; with other sky materials
    // the set fog colour stays.
    if (settings->fogFollowsSky && out.sky && out.sky->shading == Shading::Sky) {
      out.fogColor = out.sky->skyHorizon;
    }
  }
  float brightest = 0.0f;
  addLights(active, out, brightest);
  addLights(persistent, out, brightest);
  return out;
}

}  // namespace dg
