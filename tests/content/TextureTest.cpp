// Generated pictures: the same call paints the same pixels, and the three weathers look
// clearly different from one another.
#include <gtest/gtest.h>

#include <cmath>

#include "content/textures/LiveryTextures.h"
#include "content/textures/TrackTextures.h"

namespace dg {
namespace {

// Averages red, green and blue over the whole picture and ignores alpha. The sums are doubles so
// that adding many small values loses little precision. The picture must have at least one pixel,
// or the division is by zero.
Color average(const Texture& t) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      const Color c = t.getPixel(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  }
  const double n = static_cast<double>(t.width()) * t.height();
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)};
}

// Straight-line distance in RGB: 0 for equal colours, about 1.73 from black to white. Alpha does
// not count.
float colourDistance(const Color& a, const Color& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

using Painter = TexturePtr (*)(Weather);

// The parameter is the painting function itself, so each test below runs once for the road and
// once for the ground.
class WeatherTextureTest : public ::testing::TestWithParam<Painter> {};

TEST_P(WeatherTextureTest, SameWeatherPaintsTheSamePixels) {
  for (Weather w : {Weather::Green, Weather::Desert, Weather::Snow}) {
    // Paints twice and compares the pixel contents, not the pointers.
    EXPECT_EQ(GetParam()(w)->pixels(), GetParam()(w)->pixels()) << weatherName(w);
  }
}

TEST_P(WeatherTextureTest, WeathersLookDifferent) {
  const Color green = average(*GetParam()(Weather::Green));
  const Color desert = average(*GetParam()(Weather::Desert));
  const Color snow = average(*GetParam()(Weather::Snow));
  EXPECT_GT(colourDistance(green, desert), 0.1f);
  EXPECT_GT(colourDistance(green, snow), 0.1f);
  EXPECT_GT(colourDistance(desert, snow), 0.1f);
  EXPECT_GT(snow.b, green.b);
}

// A flat colour would hide the texture: every picture has grain.
TEST_P(WeatherTextureTest, PicturesAreNotFlat) {
  for (Weather w : {Weather::Green, Weather::Desert, Weather::Snow}) {
    const TexturePtr t = GetParam()(w);
    const Color mean = average(*t);
    // Sums each pixel's distance from the mean colour; divided by the pixel count below, it is 0
    // for a flat picture.
    double spread = 0;
    for (int y = 0; y < t->height(); ++y) {
      for (int x = 0; x < t->width(); ++x) spread += colourDistance(t->getPixel(x, y), mean);
    }
    EXPECT_GT(spread / (t->width() * t->height()), 0.01) << weatherName(w);
  }
}

INSTANTIATE_TEST_SUITE_P(RoadAndGround, WeatherTextureTest,
                         ::testing::Values(&TrackTextures::road, &TrackTextures::ground),
                         [](const auto& info) {
                           // The name follows the order of the Values list above, so reordering
                           // the painters means changing this too.
                           return info.index == 0 ? std::string("Road") : std::string("Ground");
                         });

TEST(WeatherTest, UnknownNamesMeanGreen) {
  EXPECT_EQ(weatherFromName("Snow"), Weather::Snow);
  EXPECT_EQ(weatherFromName("Desert"), Weather::Desert);
  EXPECT_EQ(weatherFromName("Green"), Weather::Green);
  // Matching is case-sensitive, so a lower-case name counts as unknown.
  EXPECT_EQ(weatherFromName("snow"), Weather::Green);
  EXPECT_EQ(weatherFromName(""), Weather::Green);
}

TEST(LiveryTextureTest, PatternsShowBothColours) {
  const Color red = Color::rgb8(220, 20, 20), white = Color::white();
  for (LiveryPattern p : {LiveryPattern::Stripes, LiveryPattern::Split, LiveryPattern::Chevron,
                          LiveryPattern::Flames}) {
    const TexturePtr t = LiveryTextures::paint("Livery", red, white, p);
    int reddish = 0, whitish = 0;
    for (int y = 0; y < t->height(); ++y) {
      for (int x = 0; x < t->width(); ++x) {
        // Green alone tells the two apart: the red has 20/255, about 0.08, and white has 1.
        // Blended pixels fall to one side of 0.3.
        const Color c = t->getPixel(x, y);
        (c.g < 0.3f ? reddish : whitish)++;
      }
    }
    // Each colour must cover more pixels than one full row holds, so a few stray pixels do not
    // pass for a pattern.
    EXPECT_GT(reddish, t->width()) << static_cast<int>(p);
    EXPECT_GT(whitish, t->width()) << static_cast<int>(p);
  }
  const TexturePtr plain = LiveryTextures::paint("Plain", red, white, LiveryPattern::Plain);
  EXPECT_LT(plain->getPixel(10, 40).g, 0.3f);
}

TEST(LiveryTextureTest, TyreSidesShowTheSidewallColour) {
  const TexturePtr t = LiveryTextures::tyre("Tyre", Color::black(), Color::rgb8(200, 30, 30));
  // Row 1 must show the sidewall, whose red is 200/255, about 0.78; the second row from the other
  // edge must show the black.
  EXPECT_GT(t->getPixel(20, 1).r, 0.7f);
  EXPECT_LT(t->getPixel(20, t->height() - 2).r, 0.3f);
}

}  // namespace
}  // namespace dg
