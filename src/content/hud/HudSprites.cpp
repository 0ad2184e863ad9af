#include "content/hud/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Coverage of a shape edge at signed distance d (pixels, negative inside): one soft pixel.
float cover(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// A square picture of side pixels, each pixel's colour given at its centre with (0, 0) in the
// middle of the picture and y up.
SpritePtr paint(const std::string& name, int side, const std::function<Color(float, float)>& at) {
  auto texture = std::make_shared<Texture>(name, side, side);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  // Painted once for the process and drawn by every window it opens, each uploading its own
  // copy: the few small pictures keep their pixels.
  texture->keepPixels = true;
  const float half = side * 0.5f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) texture->setPixel(x, y, at(x + 0.5f - half, y + 0.5f - half));
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  return sprite;
}

float dot2(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// Distance from p to the segment a-b.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float t = std::clamp(dot2(ap, ab) / std::max(dot2(ab, ab), 1e-6f), 0.0f, 1.0f);
  return (ap - ab * t).magnitude();
}

// Signed distance to a triangle with corners in clockwise or counter-clockwise order.
float triangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float edge =
      std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
  auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -edge : edge;
}

Color white(float alpha) {
  return Color(1, 1, 1, alpha);
}

}  // namespace

SpritePtr HudSprites::disc() {
  static const SpritePtr sprite = paint(
      "HudDisc", 128, [](float x, float y) { return white(cover(std::hypot(x, y) - 62.0f)); });
  return sprite;
}

SpritePtr HudSprites::ring() {
  static const SpritePtr sprite = paint("HudRing", 128, [](float x, float y) {
    return white(cover(std::fabs(std::hypot(x, y) - 58.0f) - 4.0f));
  });
  return sprite;
}

SpritePtr HudSprites::arrow(ArrowDirection direction) {
  // Drawn pointing right, then turned: the picture's axes swap or flip.
  auto pointingRight = [](float x, float y) {
    return white(cover(triangleDistance({x, y}, {34, 0}, {-22, 36}, {-22, -36})));
  };
  static const SpritePtr right = paint("HudArrowRight", 96, pointingRight);
  static const SpritePtr left =
      paint("HudArrowLeft", 96, [=](float x, float y) { return pointingRight(-x, y); });
  static const SpritePtr up =
      paint("HudArrowUp", 96, [=](float x, float y) { return pointingRight(y, x); });
  static const SpritePtr down =
      paint("HudArrowDown", 96, [=](float x, float y) { return pointingRight(-y, x); });
  switch (direction) {
    case ArrowDirection::Left:
      return left;
    case ArrowDirection::Right:
      return right;
    case ArrowDirection::Up:
      return up;
    case ArrowDirection::Down:
      return down;
  }
  return right;
}

SpritePtr HudSprites::dial() {
  static const SpritePtr sprite = paint("HudDial", 256, [](float x, float y) {
    const float r = std::hypot(x, y);
    const Color face(0.05f, 0.06f, 0.08f, 0.72f * cover(r - 126.0f));
    // Degrees clockwise from the zero mark, which sits kDialZeroFromUp left of straight up.
    const float fromUp = std::atan2(x, y) * math::kRadToDeg;
    float along = fromUp + kDialZeroFromUp;
    if (along < 0.0f) along += 360.0f;
    if (along > kDialSweep + 2.0f || r > 122.0f || r < 84.0f) return face;
    // A long tick every 30 degrees (10 speed units), a short one every 15.
    const float toTick = std::fmod(along + 7.5f, 15.0f) - 7.5f;
    const bool major = std::fabs(std::fmod(along + 15.0f, 30.0f) - 15.0f) < 7.5f;
    const float tickWidth = std::fabs(toTick) * math::kDegToRad * r - (major ? 2.5f : 1.5f);
    const float tickLength = major ? 96.0f : 106.0f;
    const float tick = cover(std::max(tickWidth, tickLength - r));
    const float arc = cover(std::fabs(r - 118.0f) - 2.0f);
    const float ink = std::max(tick, arc);
    return lerp(face, Color(1, 1, 1, 1), ink);
  });
  return sprite;
}

SpritePtr HudSprites::needle() {
  static const SpritePtr sprite = paint("HudNeedle", 128, [](float x, float y) {
    return white(cover(triangleDistance({x, y}, {0, 62}, {-5, -58}, {5, -58})));
  });
  return sprite;
}

SpritePtr HudSprites::frame() {
  static const SpritePtr sprite = [] {
    constexpr float kHalf = 32.0f, kRadius = 16.0f, kLine = 3.0f;
    SpritePtr s = paint("HudFrame", 64, [&](float x, float y) {
      // Distance to the rounded rectangle's outline.
      const float qx = std::fabs(x) - (kHalf - kRadius - 1.0f),
                  qy = std::fabs(y) - (kHalf - kRadius - 1.0f);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                            std::min(std::max(qx, qy), 0.0f) - kRadius;
      return white(cover(std::fabs(outside + kLine) - kLine));
    });
    for (float& border : s->border) border = kRadius + 4.0f;
    return s;
  }();
  return sprite;
}

}  // namespace dg
