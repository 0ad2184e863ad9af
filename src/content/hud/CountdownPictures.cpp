#include "content/hud/CountdownPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vec2.h"

namespace dg {

namespace {

// A picture is this many pixels high; a glyph's strokes are laid out in units where the
// glyph box spans -1..1 vertically.
constexpr int kHeight = 256;
constexpr float kUnit = kHeight * 0.4f;
constexpr float kStroke = 0.2f;    // half the stroke's width, in glyph units
constexpr float kOutline = 0.08f;  // the outline around it
const Vec2 kShadowShift{0.07f, -0.09f};

using Stroke = std::vector<Vec2>;

// Points along a circular arc from angle a0 to a1 (degrees, counter-clockwise from +x).
Stroke arc(Vec2 centre, Vec2 radius, float a0, float a1, int points = 24) {
  Stroke out;
  for (int i = 0; i < points; ++i) {
    const float a = math::kDegToRad * (a0 + (a1 - a0) * static_cast<float>(i) / (points - 1));
    out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
  return out;
}

// A stroke's pieces, each with its middle and half length, so a point's distance to the
// glyph skips every piece that cannot be nearer than the nearest found so far.
struct Piece {
  Vec2 a, b, middle;
  float halfLength;
};

std::vector<Piece> piecesOf(const std::vector<Stroke>& strokes) {
  std::vector<Piece> out;
  for (const Stroke& s : strokes) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      out.push_back(
          {s[i], s[i + 1], (s[i] + s[i + 1]) * 0.5f, (s[i + 1] - s[i]).magnitude() * 0.5f});
    }
  }
  return out;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float lengthSquared = std::max(ab.x * ab.x + ab.y * ab.y, 1e-6f);
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f);
  return (ap - ab * t).magnitude();
}

// Beyond this distance from the strokes a pixel has no stroke, outline or shadow, so the
// distance is only wanted up to it: most of a picture is that far and skips every piece.
constexpr float kFarthestDrawn = kStroke + kOutline + 1.0f / kUnit;

float distanceTo(const std::vector<Piece>& pieces, Vec2 p) {
  float nearest = kFarthestDrawn;
  for (const Piece& piece : pieces) {
    const Vec2 off = p - piece.middle;
    const float reach = nearest + piece.halfLength;
    if (off.x * off.x + off.y * off.y >= reach * reach) continue;
    nearest = std::min(nearest, segmentDistance(p, piece.a, piece.b));
  }
  return nearest;
}

// The pieces close enough to the row at height y to be drawn on it.
void piecesNear(const std::vector<Piece>& pieces, float y, std::vector<Piece>& out) {
  out.clear();
  for (const Piece& piece : pieces) {
    if (std::min(piece.a.y, piece.b.y) - kFarthestDrawn <= y &&
        y <= std::max(piece.a.y, piece.b.y) + kFarthestDrawn)
      out.push_back(piece);
  }
}

// Coverage of an edge at signed distance d in glyph units, softened over about a pixel.
float cover(float d) {
  return std::clamp(0.5f - d * kUnit, 0.0f, 1.0f);
}

Color over(const Color& top, const Color& below) {
  const float a = top.a + below.a * (1.0f - top.a);
  if (a <= 0.0f) return {0, 0, 0, 0};
  const auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1.0f - top.a)) / a; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// The picture's pixels, drawn into a texture of the worker's own.
std::vector<uint8_t> drawPixels(int width, const std::vector<Stroke>& strokes, Color light,
                                Color dark) {
  const std::vector<Piece> pieces = piecesOf(strokes);
  Texture canvas("", width, kHeight);
  std::vector<Piece> row, shadowRow;
  for (int y = 0; y < kHeight; ++y) {
    const float py = (y + 0.5f - kHeight * 0.5f) / kUnit;
    piecesNear(pieces, py, row);
    piecesNear(pieces, py - kShadowShift.y, shadowRow);
    for (int x = 0; x < width; ++x) {
      const Vec2 p{(x + 0.5f - width * 0.5f) / kUnit, py};
      const float d = distanceTo(row, p) - kStroke;
      const float shadow = cover(distanceTo(shadowRow, p - kShadowShift) - kStroke - kOutline);
      const Color fill = lerp(dark, light, std::clamp(0.5f + p.y * 0.5f, 0.0f, 1.0f));
      const float edge = cover(d);
      const Color ink = lerp(Color(0.08f, 0.05f, 0.04f, cover(d - kOutline)), fill, edge);
      canvas.setPixel(x, y, over(ink, Color(0, 0, 0, 0.45f * shadow)));
    }
  }
  return std::move(canvas.mutablePixels());
}

// The picture is drawn aside: the countdown shows it half a second or more after the ride's first
// frame, which need not wait for it.
SpritePtr draw(const std::string& name, int width, std::vector<Stroke> strokes, Color light,
               Color dark) {
  auto texture = std::make_shared<Texture>(name, width, kHeight);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  texture->drawAside([width, strokes = std::move(strokes), light, dark] {
    return drawPixels(width, strokes, light, dark);
  });
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  return sprite;
}

std::vector<Stroke> three() {
  Stroke upper = arc({0.0f, 0.42f}, {0.42f, 0.38f}, 160.0f, -90.0f);
  Stroke lower = arc({0.0f, -0.38f}, {0.5f, 0.42f}, 90.0f, -160.0f);
  return {upper, lower};
}

std::vector<Stroke> two() {
  Stroke curve = arc({0.0f, 0.38f}, {0.45f, 0.42f}, 165.0f, -35.0f);
  curve.push_back({-0.5f, -0.8f});
  curve.push_back({0.52f, -0.8f});
  return {curve};
}

std::vector<Stroke> one() {
  return {{{-0.32f, 0.5f}, {0.05f, 0.8f}, {0.05f, -0.8f}}, {{-0.35f, -0.8f}, {0.45f, -0.8f}}};
}

std::vector<Stroke> go() {
  const float gx = -0.62f, ox = 0.62f;
  Stroke g = arc({gx, 0.0f}, {0.5f, 0.8f}, 50.0f, 340.0f, 40);
  g.push_back({gx + 0.1f, -0.27f});
  return {g,
          {{gx + 0.47f, -0.27f}, {gx + 0.47f, -0.8f}},
          arc({ox, 0.0f}, {0.5f, 0.8f}, 0.0f, 360.0f, 48)};
}

}  // namespace

const std::vector<SpritePtr>& CountdownPictures::all() {
  static const std::vector<SpritePtr> pictures = {
      draw("Countdown3", kHeight, three(), {1.0f, 0.45f, 0.4f, 1}, {0.75f, 0.08f, 0.08f, 1}),
      draw("Countdown2", kHeight, two(), {1.0f, 0.75f, 0.35f, 1}, {0.85f, 0.35f, 0.05f, 1}),
      draw("Countdown1", kHeight, one(), {1.0f, 0.95f, 0.45f, 1}, {0.85f, 0.65f, 0.05f, 1}),
      draw("CountdownGo", kHeight * 2, go(), {0.6f, 1.0f, 0.5f, 1}, {0.1f, 0.6f, 0.15f, 1}),
  };
  return pictures;
}

}  // namespace dg
