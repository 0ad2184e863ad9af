/*
 * Paints the PVP pictures pixel by pixel, from distances to simple shapes and from colour bands.
 * The local paint function makes a texture and its sprite and asks a colour function for each
 * pixel; avatars, flags, cards, the trophy and the unknown avatar differ only in the function they
 * pass. The public getters hold the results in function-local statics, so the first call does the
 * painting and later calls hand out the same sprites. A change made to a returned sprite therefore
 * shows wherever it is used.
 */
#include "content/pvp/PvpPortraits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kAvatarSide = 96;
constexpr int kFlagWidth = 96;
constexpr int kFlagHeight = 64;
constexpr int kCardSide = 32;

// Coverage of a shape edge at signed distance d (pixels, negative inside): one soft pixel.
float cover(float d) {
  // A distance of -0.5 or less gives 1, exactly on the edge 0.5, and 0.5 or more gives 0.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

Color over(const Color& below, const Color& above, float amount) {
  return lerp(below, above, amount * above.a);
}

// A picture of w x h pixels, each pixel's colour given at its centre, (0, 0) in the middle
// and y up.
SpritePtr paint(const std::string& name, int w, int h,
                const std::function<Color(float, float)>& at) {
  // Clamping keeps bilinear filtering at a border from mixing in the opposite edge. Coordinates
  // are taken at pixel centres: for a width of 96, x runs from -47.5 to 47.5, and row 0 is the
  // bottom one.
  auto texture = std::make_shared<Texture>(name, w, h);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      texture->setPixel(x, y, at(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f));
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  return sprite;
}

// A helmet seen from the front: a shell, a dark visor across it and a chin bar.
SpritePtr avatar(int index, Color backdrop, Color shell) {
  // One pixel less than half the side, so 47: at x = 47.5 the disc's coverage has just reached 0
  // and its soft edge is not cut off.
  const float r = kAvatarSide * 0.5f - 1.0f;
  return paint("Avatar" + std::to_string(index), kAvatarSide, kAvatarSide, [=](float x, float y) {
    Color c(0, 0, 0, 0);
    c = over(c, backdrop, cover(std::hypot(x, y) - r));
    // Dividing the coordinates turns a circle test into an ellipse, 4 pixels above the middle,
    // with half-widths of about 25.6 and 30.4. The result is only roughly a distance in pixels,
    // close enough for the soft edge.
    const float shellDistance = std::hypot(x / 0.8f, (y - 4.0f) / 0.95f) - r * 0.68f;
    c = over(c, shell, cover(shellDistance));
    const bool visorBand = y > -2.0f && y < 14.0f && std::abs(x) < r * 0.5f;
    // The visor must lie at least 2 units inside the shell, which leaves a rim of shell colour
    // where the band would reach its edge.
    if (visorBand && shellDistance < -2.0f) c = over(c, Color(0.08f, 0.1f, 0.14f, 1), 1.0f);
    const float chin = std::hypot(x / 1.6f, y + r * 0.45f) - r * 0.18f;
    c = over(c, Color(0.15f, 0.15f, 0.17f, 1), cover(chin));
    return c;
  });
}

// The three bands run from left to right when vertical is set, otherwise from top to bottom.
struct FlagDesign {
  Color a, b, c;
  bool vertical;
};

SpritePtr flag(int index, const FlagDesign& d) {
  return paint("Flag" + std::to_string(index), kFlagWidth, kFlagHeight, [=](float x, float y) {
    // t goes from 0 to 1 across the bands. The minus sign on y is needed because y points up: the
    // top row, y = 31.5, gives about 0.01 and so takes colour a.
    const float t = d.vertical ? (x / kFlagWidth + 0.5f) : (0.5f - y / kFlagHeight);
    const Color& band = t < 1.0f / 3.0f ? d.a : (t < 2.0f / 3.0f ? d.b : d.c);
    return band;
  });
}

SpritePtr card(const std::string& name, Color top, Color bottom) {
  // Only y matters: the fraction rises from about 0.02 in the lowest row to 0.98 in the highest,
  // so bottom must come first in the lerp.
  return paint(name, kCardSide, kCardSide,
               [=](float, float y) { return lerp(bottom, top, y / kCardSide + 0.5f); });
}

}  // namespace

const std::vector<SpritePtr>& PvpPortraits::avatars() {
  static const std::vector<SpritePtr> all = [] {
    const Color backdrops[] = {{0.2f, 0.45f, 0.85f, 1},
                               {0.85f, 0.3f, 0.2f, 1},
                               {0.25f, 0.65f, 0.3f, 1},
                               {0.6f, 0.3f, 0.75f, 1},
                               {0.9f, 0.6f, 0.15f, 1}};
    const Color shells[] = {{0.95f, 0.95f, 0.95f, 1},
                            {0.15f, 0.15f, 0.18f, 1},
                            {0.98f, 0.85f, 0.2f, 1},
                            {0.9f, 0.9f, 0.95f, 1},
                            {0.2f, 0.25f, 0.6f, 1}};
    // A name added to OpponentsName without a backdrop stops the build here. The shells are read
    // with the same index, so they need an entry for each backdrop too.
    static_assert(std::size(backdrops) == Constants::OpponentsName.size());
    std::vector<SpritePtr> out;
    for (size_t i = 0; i < std::size(backdrops); ++i)
      out.push_back(avatar(static_cast<int>(i), backdrops[i], shells[i]));
    return out;
  }();
  return all;
}

const std::vector<SpritePtr>& PvpPortraits::flags() {
  static const std::vector<SpritePtr> all = [] {
    const Color red(0.8f, 0.15f, 0.15f, 1), white(0.96f, 0.96f, 0.96f, 1),
        blue(0.15f, 0.3f, 0.75f, 1), green(0.1f, 0.55f, 0.25f, 1), gold(0.98f, 0.78f, 0.15f, 1),
        black(0.1f, 0.1f, 0.1f, 1), orange(0.95f, 0.5f, 0.1f, 1), sky(0.45f, 0.7f, 0.95f, 1);
    // The position in this list is the flag's index and goes into its name, so reordering changes
    // which picture an index shows: 3 is blue, gold, blue in vertical bands.
    const FlagDesign designs[] = {{red, white, blue, false},  {green, white, orange, true},
                                  {black, red, gold, false},  {blue, gold, blue, true},
                                  {sky, white, sky, false},   {green, gold, red, true},
                                  {white, red, white, false}, {orange, black, orange, true}};
    std::vector<SpritePtr> out;
    for (size_t i = 0; i < std::size(designs); ++i)
      out.push_back(flag(static_cast<int>(i), designs[i]));
    return out;
  }();
  return all;
}

SpritePtr PvpPortraits::winner() {
  static const SpritePtr s =
      card("WinnerCard", Color(0.98f, 0.8f, 0.3f, 1), Color(0.75f, 0.5f, 0.1f, 1));
  return s;
}

SpritePtr PvpPortraits::loser() {
  static const SpritePtr s =
      card("LoserCard", Color(0.35f, 0.4f, 0.48f, 1), Color(0.16f, 0.18f, 0.22f, 1));
  return s;
}

// A cup on a stem and a foot, with two handles.
SpritePtr PvpPortraits::trophy() {
  static const SpritePtr s = paint("Trophy", 64, 64, [](float x, float y) {
    const Color gold(1.0f, 0.8f, 0.2f, 1);
    // The cup widens upwards, from a half-width of 10 at y = 0 to about 19 at y = 26.
    const bool cup = y > 0.0f && y < 26.0f && std::abs(x) < 10.0f + y * 0.35f;
    const bool bowl = y <= 0.0f && std::hypot(x, y) < 14.0f && y > -14.0f;
    // The stem starts at -12, above the bowl's lowest point at -14, so the two overlap without a
    // gap.
    const bool stem = y <= -12.0f && y > -22.0f && std::abs(x) < 3.0f;
    const bool foot = y <= -22.0f && y > -28.0f && std::abs(x) < 14.0f;
    // Taking the absolute value of x draws both handles at once: rings of radius 7 around (±20,
    // 12), 4 pixels thick. The test on x below drops the part of each ring nearest the cup.
    const float handle = std::abs(std::hypot(std::abs(x) - 20.0f, y - 12.0f) - 7.0f);
    const bool handles = handle < 2.0f && std::abs(x) > 18.0f;
    return (cup || bowl || stem || foot || handles) ? gold : Color(0, 0, 0, 0);
  });
  return s;
}

// A question mark: a hook (part of a ring) over a dot.
SpritePtr PvpPortraits::unknownAvatar() {
  static const SpritePtr s = paint("UnknownAvatar", kAvatarSide, kAvatarSide, [](float x, float y) {
    const float r = kAvatarSide * 0.5f - 1.0f;
    Color c = over(Color(0, 0, 0, 0), Color(0.3f, 0.33f, 0.38f, 1), cover(std::hypot(x, y) - r));
    // Negative between radii 10 and 18 around (0, 12). Leaving out the lower left quarter opens
    // the ring into a hook, and the stem, from 0 down to -14, overlaps its lower end. The dot
    // spans -19 to -29, which leaves a gap of 5 pixels under the stem.
    const float ring = std::abs(std::hypot(x, y - 12.0f) - 14.0f) - 4.0f;
    const bool hookPart = !(x < 0.0f && y < 12.0f);
    const bool stem = std::abs(x) < 4.0f && y > -14.0f && y <= 0.0f;
    if ((ring < 0.0f && hookPart) || stem) c = Color(0.9f, 0.9f, 0.92f, 1);
    return over(c, Color(0.9f, 0.9f, 0.92f, 1), cover(std::hypot(x, y + 24.0f) - 5.0f));
  });
  return s;
}

SpritePtr PvpPortraits::unknownFlag() {
  static const SpritePtr s =
      card("UnknownFlag", Color(0.4f, 0.43f, 0.48f, 1), Color(0.3f, 0.33f, 0.38f, 1));
  return s;
}

}  // namespace dg
