/*
 * Paints a weather's cloud picture by thresholding tiled fractal noise. lookOf picks the
 * threshold, softness, period and seed, and clouds turns each noise value into the alpha of a
 * white pixel. The painting runs in the caller, so the texture is complete on return.
 */
#include "content/textures/SkyTextures.h"

#include <string>

#include "content/geometry/ValueNoise.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

struct CloudLook {
  float cover;     // noise level where cloud begins: lower is cloudier
  float softness;  // how far above it the cloud is solid
  int period;      // cloud heaps across the picture
  uint32_t seed;
};

CloudLook lookOf(Weather w) {
  switch (w) {
    case Weather::Desert:
      return {0.53f, 0.14f, 3, 71u};
    case Weather::Snow:
      return {0.40f, 0.22f, 4, 53u};
    case Weather::Green:
      break;
  }
  return {0.52f, 0.12f, 4, 29u};
}

}  // namespace

TexturePtr SkyTextures::clouds(Weather weather) {
  const CloudLook look = lookOf(weather);
  const ValueNoise noise(look.seed);
  auto tex = std::make_shared<Texture>(std::string(weatherName(weather)) + "Clouds", kSize, kSize,
                                       TextureFormat::Alpha8);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = static_cast<float>(x) / kSize * static_cast<float>(look.period);
      const float v = static_cast<float>(y) / kSize * static_cast<float>(look.period);
      const float n = noise.tiledFractal(u, v, look.period, 4);
      // With the green look, noise up to 0.52 is clear and from 0.64 solid; 0.58 gives a = 0.5,
      // which the smooth curve below keeps at 0.5 while flattening both ends.
      const float a = math::clamp01((n - look.cover) / look.softness);
      tex->setPixel(x, y, Color(1, 1, 1, a * a * (3.0f - 2.0f * a)));
    }
  }
  return tex;
}

}  // namespace dg
