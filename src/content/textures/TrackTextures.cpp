/*
 * Paints road and ground pictures from a small colour table per weather and seeded value noise.
 * Each public method picks a look and a seed and hands a colour function to drawnAside, which adds
 * 0..1 coordinates and passes it on to be run on the worker pool. Ground and arena floor share one
 * painter and differ just in look and seed. The colour functions hold their look and noise by
 * value, because they may run after the method that made them has returned.
 */
#include "content/textures/TrackTextures.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/geometry/ValueNoise.h"
#include "content/textures/PaintedAside.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

struct RoadLook {
  Color dirt;
  Color rut;
  Color stone;
};

struct GroundLook {
  Color base;
  Color patch;
  Color fleck;
  float ripples;  // strength of wind ripples (sand)
};

RoadLook roadLook(Weather w) {
  switch (w) {
    case Weather::Desert:
      return {Color::rgb8(184, 140, 92), Color::rgb8(140, 100, 62), Color::rgb8(214, 190, 150)};
    case Weather::Snow:
      return {Color::rgb8(170, 166, 165), Color::rgb8(112, 104, 100), Color::rgb8(236, 240, 246)};
    case Weather::Green:
      break;
  }
  return {Color::rgb8(116, 86, 58), Color::rgb8(80, 58, 40), Color::rgb8(150, 136, 118)};
}

GroundLook groundLook(Weather w) {
  switch (w) {
    case Weather::Desert:
      return {Color::rgb8(222, 190, 134), Color::rgb8(200, 160, 104), Color::rgb8(240, 214, 168),
              0.12f};
    case Weather::Snow:
      return {Color::rgb8(236, 241, 248), Color::rgb8(200, 214, 234), Color::rgb8(255, 255, 255),
              0.0f};
    case Weather::Green:
      break;
  }
  return {Color::rgb8(76, 132, 56), Color::rgb8(120, 150, 60), Color::rgb8(50, 100, 40), 0.0f};
}

// Gives road (kind 1) and ground (kind 2) of a weather different noise: Green, whose enum value is
// 0, gets 148 for its road and 279 for its ground. Reordering the enum would change the painted
// pixels.
uint32_t seedOf(Weather w, uint32_t kind) {
  return kind * 131u + static_cast<uint32_t>(w) * 7919u + 17u;
}

// Darkness of the tyre ruts at a point across the road (0 none, 1 deepest).
float rutDepth(float across, float wobble) {
  constexpr float kRuts[] = {0.3f, 0.44f, 0.56f, 0.7f};
  float depth = 0.0f;
  for (float centre : kRuts) {
    // Each rut is a parabola reaching 0.035 to either side of its centre: depth 1 on the centre,
    // 0.75 half way out and 0 at the edge. Further out it turns negative and loses to the starting
    // 0. Where ruts come close the deeper one counts, not their sum.
    const float d = std::fabs(across - centre - wobble) / 0.035f;
    depth = std::max(depth, 1.0f - d * d);
  }
  return math::clamp01(depth);
}

// A track's picture is painted aside; colourAt(x, y, u, v) gives a pixel's colour from copies
// of all it reads.
template <class ColourAt>
TexturePtr drawnAside(const std::string& name, ColourAt colourAt) {
  constexpr int n = TrackTextures::kSize;
  return paintedAside(name, n, [colourAt = std::move(colourAt)](int x, int y) {
    return colourAt(x, y, static_cast<float>(x) / n, static_cast<float>(y) / n);
  });
}

TexturePtr paintGround(const std::string& name, const GroundLook& look, uint32_t seed) {
  return drawnAside(name, [look, noise = ValueNoise(seed)](int x, int y, float u, float v) {
    // The scale of u and v must equal the period passed along (4 with 4, 16 with 16), or the noise
    // would not meet itself at the picture's edges.
    const float patches = noise.tiledFractal(u * 4.0f, v * 4.0f, 4, 3);
    const float detail = noise.tiledFractal(u * 16.0f, v * 16.0f, 16, 2);
    // Twelve whole waves along each axis, so the slanting ripples also join up at the edges; a
    // fractional count would leave a seam.
    const float ripple = std::sin((u + v) * 2.0f * math::kPi * 12.0f) * look.ripples;
    Color c = lerp(look.base, look.patch, math::clamp01((patches - 0.45f) * 3.0f));
    c = c * (0.9f + 0.2f * detail + ripple);
    // Flecks replace the finished colour, so the shading above does not dim them.
    if (noise.lattice(x + 7, y + 3) > 0.97f) c = look.fleck;
    return c;
  });
}

}  // namespace

TexturePtr TrackTextures::road(Weather weather) {
  const std::string name = std::string(weatherName(weather)) + "Road";
  return drawnAside(name, [look = roadLook(weather), noise = ValueNoise(seedOf(weather, 1))](
                              int x, int y, float u, float v) {
    const float grain = noise.tiledFractal(u * 8.0f, v * 8.0f, 8, 4);
    // Sampled at a fixed place across, so it varies just along the road and shifts the four ruts
    // together: a noise value of 0.75 moves them by 0.01.
    const float wobble = (noise.tiled(2.0f, v * 4.0f, 4) - 0.5f) * 0.04f;
    Color c = lerp(look.dirt, look.rut, rutDepth(u, wobble) * 0.8f) * (0.85f + 0.3f * grain);
    if (noise.lattice(x, y) > 0.985f) c = look.stone;
    return c;
  });
}

TexturePtr TrackTextures::ground(Weather weather) {
  return paintGround(std::string(weatherName(weather)) + "Ground", groundLook(weather),
                     seedOf(weather, 2));
}

// Packed dirt without the desert's wind ripples, whose lines would show the picture's repeat
// across an open arena floor.
TexturePtr TrackTextures::arenaDirt() {
  const GroundLook look{Color::rgb8(200, 166, 120), Color::rgb8(176, 138, 94),
                        Color::rgb8(226, 204, 166), 0.0f};
  return paintGround("ArenaDirt", look, 977u);
}

}  // namespace dg
