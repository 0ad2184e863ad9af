// Each weather's look and the stunt arena's, drawn in a real window (the virtual X server when
// there is one, else SDL's offscreen driver) a second after GO. The pictures are kept in the
// build folder (look_green.png, look_desert.png, look_snow.png, look_stunt.png) for people to
// look at; the checks are what a player would notice at once: a lit sky with clouds in it,
// and a mini-map in the colours of the track's ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "launch/WindowedGame.h"
#include "platform/app/PngFile.h"
#include "platform/app/WindowedRunner.h"
#include "support/FreshRideState.h"
#include "support/WindowedRide.h"

namespace dg {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int sum() const { return r + g + b; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct Look {
  const char* name;
  RideChoice ride;
};

class WeatherLook : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    std::string error;
    game = testing::openWindowedRide(state.profileDir(), GetParam().ride, error);
    ASSERT_TRUE(game) << error;
    game->addAutopilot();
    ASSERT_TRUE(game->skipToGo());
    game->runner().runFrames(60, WindowedGame::kFixedFrameSeconds);
    picture = game->runner().capture();
    w = game->runner().window().pixelWidth();
    h = game->runner().window().pixelHeight();
    EXPECT_TRUE(
        PngFile::write(std::string("look_") + GetParam().name + ".png", w, h, picture, error))
        << error;
  }
  void TearDown() override { game.reset(); }

  // The pixel at fractions of the width and height, measured from the bottom left.
  Rgb at(float fx, float fy) const {
    const int x = std::clamp(static_cast<int>(fx * static_cast<float>(w)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(fy * static_cast<float>(h)), 0, h - 1);
    const size_t i =
        (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {picture[i], picture[i + 1], picture[i + 2]};
  }

  testing::FreshRideState state;
  std::unique_ptr<WindowedGame> game;
  std::vector<uint8_t> picture;
  int w = 0, h = 0;
};

TEST_P(WeatherLook, ALitCloudedSkyAndAMapInTheGroundsColour) {
  // The sky between the pause button and the rear view, and right of the rear view: light
  // and blue overhead, and not one flat colour (the clouds and the sun's glow). A tree top
  // may reach into a few of the samples, so the sky is judged by the light blue ones.
  Rgb lightest, darkest{255, 255, 255};
  int samples = 0, blue = 0;
  for (float fx : {0.27f, 0.3f, 0.33f, 0.36f, 0.64f, 0.68f, 0.72f, 0.76f}) {
    for (float fy : {0.86f, 0.9f, 0.94f, 0.98f}) {
      const Rgb c = at(fx, fy);
      ++samples;
      if (c.b <= c.r || c.sum() <= 300) continue;
      ++blue;
      if (c.sum() > lightest.sum()) lightest = c;
      if (c.sum() < darkest.sum()) darkest = c;
    }
  }
  EXPECT_GE(blue * 4, samples * 3) << "a light blue day sky overhead, not a dark one";
  EXPECT_GT(lightest.sum() - darkest.sum(), 40)
      << lightest << " against " << darkest << ": clouds drift over the blue";

  // The mini-map's background, inside its frame and clear of the route in most places.
  const std::string name = GetParam().name;
  if (name == "stunt") return;  // a stunt ride shows no map
  int matching = 0;
  samples = 0;
  // The frame stands in the top right corner, below the ad banner's room.
  for (float fx : {0.84f, 0.87f, 0.9f, 0.93f, 0.96f}) {
    for (float fy : {0.62f, 0.68f, 0.74f, 0.8f, 0.85f}) {
      const Rgb c = at(fx, fy);
      ++samples;
      const bool green = c.g > c.r + 20 && c.g > c.b + 20;
      const bool sand = c.r > 170 && c.r > c.g && c.g > c.b + 20;
      const bool snow = c.sum() > 600;
      if ((name == "green" && green) || (name == "desert" && sand) || (name == "snow" && snow))
        ++matching;
    }
  }
  EXPECT_GE(matching * 2, samples) << matching << " of " << samples << " map pixels";
}

INSTANTIATE_TEST_SUITE_P(Weathers, WeatherLook,
                         ::testing::Values(Look{"green", {2, 1}}, Look{"desert", {2, 2}},
                                           Look{"snow", {2, 3}}, Look{"stunt", {4, 1}}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace dg
