#include "content/menu/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Coverage of a shape edge at signed distance d (pixels, negative inside).
float edge(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Signed distance to a rounded rectangle centred on the origin.
float roundedBox(float x, float y, float halfWidth, float halfHeight, float radius) {
  const float qx = std::fabs(x) - halfWidth + radius;
  const float qy = std::fabs(y) - halfHeight + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A width x height picture whose pixel colours come from `at`, given pixel centres with the
// origin in the middle and y up.
SpritePtr draw(const std::string& name, int width, int height,
               const std::function<Color(float, float)>& at) {
  auto texture = std::make_shared<Texture>(name, width, height);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture->setPixel(x, y, at(x + 0.5f - width * 0.5f, y + 0.5f - height * 0.5f));
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  return sprite;
}

Color white(float alpha) {
  return Color(1, 1, 1, alpha);
}

// The colours of a track's picture: sky top and horizon, far hills, near ground, road.
struct Look {
  Color skyTop, skyLow, hills, ground, road;
};

Look lookOf(int track, std::string_view weather) {
  Look look{Color::rgb8(70, 130, 220), Color::rgb8(200, 225, 245), Color::rgb8(60, 120, 70),
            Color::rgb8(90, 160, 80), Color::rgb8(150, 110, 70)};
  if (weather == "Desert") {
    look = {Color::rgb8(90, 140, 210), Color::rgb8(250, 215, 160), Color::rgb8(190, 120, 70),
            Color::rgb8(220, 170, 100), Color::rgb8(170, 110, 60)};
  } else if (weather == "Snow") {
    look = {Color::rgb8(110, 140, 190), Color::rgb8(225, 235, 245), Color::rgb8(150, 170, 190),
            Color::rgb8(235, 240, 248), Color::rgb8(160, 150, 150)};
  }
  if (track == 0) {
    look.hills = Color::rgb8(120, 120, 130);
    look.ground = Color::rgb8(110, 100, 90);
    look.road = Color::rgb8(200, 150, 60);
  }
  return look;
}

// Hills along the horizon: a sum of waves, different for each track.
float hillHeight(float x, int track) {
  const float phase = static_cast<float>(track) * 1.7f;
  return 8.0f + 7.0f * std::sin(x * 0.045f + phase) + 4.0f * std::sin(x * 0.11f + 2.0f * phase);
}

}  // namespace

SpritePtr MenuSprites::lock() {
  static const SpritePtr sprite = draw("MenuLock", 96, 96, [](float x, float y) {
    const float body = roundedBox(x, y + 14.0f, 30.0f, 24.0f, 6.0f);
    const float shackle = std::fabs(std::hypot(x, std::max(y - 12.0f, 0.0f) * 1.0f) - 19.0f) - 6.0f;
    const float shackleCut = y < 8.0f ? 100.0f : shackle;
    const float keyhole = std::hypot(x, y + 10.0f) - 6.0f;
    return white(edge(std::min(body, shackleCut)) * (1.0f - edge(keyhole)));
  });
  return sprite;
}

SpritePtr MenuSprites::video() {
  static const SpritePtr sprite = draw("MenuVideo", 96, 96, [](float x, float y) {
    const float screen = roundedBox(x, y, 42.0f, 30.0f, 8.0f);
    // The play mark: a triangle pointing right, cut out of the screen.
    const float mark = std::max({-x - 12.0f, x * 0.5f + std::fabs(y) - 10.0f});
    return white(edge(screen) * (1.0f - edge(mark)));
  });
  return sprite;
}

SpritePtr MenuSprites::gradient(Color bottom, Color top) {
  const std::string name = "MenuGradient";
  return draw(name, 4, 128, [bottom, top](float, float y) {
    return lerp(bottom, top, math::clamp01(y / 128.0f + 0.5f));
  });
}

SpritePtr MenuSprites::trackPicture(int track, std::string_view weather) {
  static std::map<std::pair<int, std::string>, SpritePtr> made;
  SpritePtr& sprite = made[{track, std::string(weather)}];
  if (sprite) return sprite;
  const Look look = lookOf(track, weather);
  constexpr int kWidth = 160, kHeight = 120;
  sprite = draw("TrackPicture" + std::to_string(track) + std::string(weather), kWidth, kHeight,
                [look, track](float x, float y) {
                  const float horizon = hillHeight(x, track);
                  if (y > horizon) return lerp(look.skyLow, look.skyTop, (y - horizon) / 60.0f);
                  if (y > horizon - 10.0f) return look.hills;
                  // The road winds from the bottom edge towards the horizon.
                  const float centre = 30.0f * std::sin((y + 60.0f) * 0.05f + track);
                  const float halfWidth = 4.0f + (horizon - y) * 0.35f;
                  if (std::fabs(x - centre) < halfWidth) return look.road;
                  return lerp(look.ground, look.hills, std::max(0.0f, (y + 60.0f) / 120.0f));
                });
  return sprite;
}

}  // namespace dg
