/*
 * Builds the scenery's materials in one go. Palette::create fills a local Palette field by field,
 * mostly with plain colours, and draws two small textures in code for the looks that need a
 * pattern. The caller receives the filled set by value and hands it to the builders that draw with
 * it.
 */
#include "content/parts/Palette.h"

#include <memory>

#include "platform/render/Texture.h"

namespace dg {

namespace {

// Squares of four pixels, white where the two square indices add up to an even number: pixel (5,
// 2) gives 1 + 0 and is black, (5, 6) gives 1 + 1 and is white.
TexturePtr chequerTexture() {
  auto tex = std::make_shared<Texture>("Chequer", 16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x)
      tex->setPixel(x, y, ((x / 4 + y / 4) % 2) ? Color::black() : Color::white());
  }
  // Point filtering keeps the edges hard when so few pixels are stretched over a large face.
  tex->filter = TextureFilter::Point;
  return tex;
}

// Bands of four pixels, red first: x = 3 is red, x = 4 is white. The rows are all alike.
TexturePtr stripeTexture() {
  auto tex = std::make_shared<Texture>("HurdleStripes", 16, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 16; ++x)
      tex->setPixel(x, y, (x / 4) % 2 ? Color::white() : Color::rgb8(210, 30, 30));
  }
  tex->filter = TextureFilter::Point;
  return tex;
}

}  // namespace

Palette Palette::create() {
  Palette p;
  p.bark = makeMaterial("Bark", Color::rgb8(96, 66, 44));
  p.leaves = makeMaterial("Leaves", Color::rgb8(46, 104, 48));
  p.wood = makeMaterial("FenceWood", Color::rgb8(150, 112, 74));
  p.pole = makeMaterial("Pole", Color::rgb8(200, 200, 205));
  p.flagRed = makeMaterial("FlagRed", Color::rgb8(214, 40, 40));
  p.flagYellow = makeMaterial("FlagYellow", Color::rgb8(250, 204, 21));
  p.flagBlue = makeMaterial("FlagBlue", Color::rgb8(37, 99, 235));
  p.chequer = makeMaterial("Chequer", Color::white(), chequerTexture());
  // Mud patches carry their colour and soft edges in their corners, drawn blended.
  p.mud = makeMaterial("Mud", Color::white(), nullptr, Shading::Transparent);
  // The nullptr stands in the texture's place so that the shading can be given after it.
  p.marker = makeMaterial("Marker", Color::rgb8(255, 200, 0), nullptr, Shading::Unlit);
  p.hurdleStripes = makeMaterial("HurdleStripes", Color::white(), stripeTexture());
  p.concrete = makeMaterial("Concrete", Color::rgb8(170, 170, 165));
  p.rampDirt = makeMaterial("RampDirt", Color::rgb8(150, 110, 70));
  p.podiumGold = makeMaterial("PodiumGold", Color::rgb8(212, 175, 55));
  p.podiumSilver = makeMaterial("PodiumSilver", Color::rgb8(192, 192, 200));
  p.podiumBronze = makeMaterial("PodiumBronze", Color::rgb8(176, 112, 60));
  p.wall = makeMaterial("ArenaWall", Color::rgb8(120, 120, 130));
  p.stone = makeMaterial("Stone", Color::rgb8(128, 124, 118));
  // The crowd and its banners carry their colours in their corners.
  p.crowd = makeMaterial("Crowd", Color::white());
  p.drumRed = makeMaterial("DrumRed", Color::rgb8(168, 38, 30));
  p.drumBlue = makeMaterial("DrumBlue", Color::rgb8(30, 70, 140));
  p.drumRim = makeMaterial("DrumRim", Color::rgb8(70, 70, 74));
  return p;
}

}  // namespace dg
