/*
 * Makes one ad for each bike in the catalogue, in its order, painting the picture in code. Each
 * pixel is tested against a fixed set of discs, rings and thick line segments, and the first that
 * covers it gives the colour, so the order of the tests decides what lies in front. The bikes
 * share one outline and differ in their seat, plastics and frame colours.
 */
#include "content/ads/AdCreatives.h"

#include <algorithm>
#include <cmath>

#include "content/data/BikeCatalog.h"
#include "platform/math/Vec2.h"

namespace dg {

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;
const Color kSky = Color::rgb8(236, 184, 110);
const Color kDune = Color::rgb8(196, 128, 64);
const Color kTyre = Color::rgb8(24, 24, 26);
const Color kMetal = Color::rgb8(150, 150, 158);

constexpr const char* kTaglines[] = {
    "Race it now in Dunegrit Motocross Racing",
    "Unlock it in the garage",
    "Win races, earn cash, ride it today",
};

// Projects p onto the line and clamps the share t to 0..1, so beyond an end the distance is to
// that end and parts get round ends: (360, 200) is 10 from the handlebar's end at (350, 200). The
// points a and b must differ, or this divides by zero.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t =
      std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  const Vec2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The colour of one pixel of the side view (y up from the picture's foot).
Color pixelOf(Vec2 p, const BikeSpec::Look& look) {
  // Outside the box round every part below (wheels to the handlebar, with their widths) is
  // only sky and dune: nearly half the picture, skipped without measuring a part.
  if (p.x < 80.0f || p.x > 432.0f || p.y < 2.0f || p.y > 206.0f) return p.y < 24.0f ? kDune : kSky;
  // The box above must still hold every part after a change here: the tyres reach x 81 (150 - 69)
  // and x 431, and the handlebar y 205, each one unit inside it.
  const Vec2 rear{150, 72}, front{362, 72};
  const float wheel = 58.0f;
  const float dRear = length(p - rear), dFront = length(p - front);
  if (std::fabs(dRear - wheel) < 11.0f || std::fabs(dFront - wheel) < 11.0f) return kTyre;
  if (dRear < 14.0f || dFront < 14.0f) return kMetal;
  const Vec2 seatBack{170, 168}, seatFront{270, 160}, head{330, 178}, crank{235, 100};
  // Before the tank, whose round end reaches into the seat, so the seat shows where they overlap.
  if (segmentDistance(p, seatBack, seatFront) < 11.0f) return look.seat;
  if (segmentDistance(p, {270, 152}, {330, 170}) < 16.0f) return look.plastics;  // tank
  if (segmentDistance(p, {110, 140}, {190, 150}) < 8.0f) return look.plastics;   // rear fender
  if (segmentDistance(p, {335, 140}, {395, 128}) < 8.0f) return look.plastics;   // front fender
  for (auto [a, b] : {std::pair{head, crank}, std::pair{crank, rear}, std::pair{seatBack, rear},
                      std::pair{seatFront, crank}}) {
    if (segmentDistance(p, a, b) < 7.0f) return look.frame;
  }
  if (segmentDistance(p, head, front) < 6.0f) return kMetal;            // fork
  if (segmentDistance(p, {320, 196}, {350, 200}) < 5.0f) return kTyre;  // handlebar
  return p.y < 24.0f ? kDune : kSky;
}

SpritePtr bikePicture(const BikeSpec& bike) {
  auto texture = std::make_shared<Texture>("Ad " + bike.name, kWidth, kHeight);
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      texture->setPixel(x, y, pixelOf({x + 0.5f, y + 0.5f}, bike.look));
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name();
  sprite->texture = texture;
  return sprite;
}

}  // namespace

std::vector<AdCreative> AdCreatives::ofBikes(const BikeCatalog& bikes) {
  std::vector<AdCreative> out;
  for (size_t i = 0; i < bikes.bikes.size(); ++i) {
    const BikeSpec& bike = bikes.bikes[i];
    // The taglines go round: with three of them, the fourth bike (i = 3) takes the first again.
    out.push_back({bike.name, kTaglines[i % std::size(kTaglines)], bikePicture(bike)});
  }
  return out;
}

}  // namespace dg
