/*
 * Blends the hashed values of the four lattice corners around a point, eased so that the slope is
 * zero at cell borders. The fractal forms sum such samples with halving weights and divide by the
 * weight total, which keeps the result in one sample's range. The tiled forms fold the corner
 * coordinates into the period before hashing.
 */
#include "content/geometry/ValueNoise.h"

#include <cmath>

namespace dg {

namespace {
float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}
float mix(float a, float b, float t) {
  return a + (b - a) * t;
}
// The period is added because % keeps the sign of v: with period 4, -1 gives -1, then 3. The
// period must not be zero.
int wrap(int v, int period) {
  return ((v % period) + period) % period;
}
}  // namespace

float ValueNoise::lattice(int x, int y) const {
  uint32_t h = seed_ * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
               static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float ValueNoise::at(float x, float y) const {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = smooth(x - fx), ty = smooth(y - fy);
  return mix(mix(lattice(ix, iy), lattice(ix + 1, iy), tx),
             mix(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx), ty);
}

float ValueNoise::fractal(float x, float y, int octaves) const {
  float sum = 0.0f, weight = 0.5f, total = 0.0f, scale = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    // The shift per octave keeps octaves from sharing lattice points at the origin.
    sum += at(x * scale + 17.0f * o, y * scale - 31.0f * o) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2.0f;
  }
  return sum / total;
}

float ValueNoise::tiled(float x, float y, int period) const {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = smooth(x - fx), ty = smooth(y - fy);
  // Each corner's lattice numbers wrapped once: the next one wraps by a comparison.
  const int x0 = wrap(ix, period), y0 = wrap(iy, period);
  const int x1 = x0 + 1 == period ? 0 : x0 + 1, y1 = y0 + 1 == period ? 0 : y0 + 1;
  return mix(mix(lattice(x0, y0), lattice(x1, y0), tx), mix(lattice(x0, y1), lattice(x1, y1), tx),
             ty);
}

float ValueNoise::tiledFractal(float x, float y, int period, int octaves) const {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  int p = period;
  float scale = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += tiled(x * scale, y * scale, p) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2.0f;
    // The period doubles with the scale, so each octave repeats over the same input width.
    p *= 2;
  }
  return sum / total;
}

}  // namespace dg
