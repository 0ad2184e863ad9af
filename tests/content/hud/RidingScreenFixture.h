#pragma once
// The game's level scene with its riding screen, headless: a fresh engine and profile, race
// level 1 loaded after the boot scene, stepped at 50 frames per second. Helpers find the
// screen's elements (active or not), place a window size, and say where an element is on
// the screen in pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launch/HeadlessRide.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "support/FreshRideState.h"

namespace dg {
class BikeControl;
class Engine;
class Scene;
class SceneObject;
}  // namespace dg

namespace dg::testing {

class RidingScreenFixture : public ::testing::Test {
 protected:
  RidingScreenFixture();
  ~RidingScreenFixture() override;

  // Loads the level scene (false if it did not build) and, with toGo, steps it to GO.
  bool load(int mode = 2, int level = 1, bool toGo = true);
  void step(int frames = 1);
  // Steps until the condition holds or the level time passes the limit; whether it held.
  template <class F>
  bool stepUntil(F&& condition, float seconds = 30.0f);

  Engine& engine() { return *engine_; }
  Scene& scene();
  HeadlessRide& ride() { return *ride_; }
  // Any object of the level scene by name, inactive ones included; fails the test if absent.
  SceneObject& object(const std::string& name);
  // The bike the riding buttons act on.
  BikeControl& bike();

  // The lines the game logged since the last load.
  const std::vector<std::string>& logLines() const { return logLines_; }

  void setScreen(int width, int height);
  // An element's rectangle on the screen, in pixels from the lower-left corner.
  Rect onScreen(const std::string& name);

 private:
  FreshRideState state_;               // declared first: it outlives the engine
  std::vector<std::string> logLines_;  // declared before the engine: it outlives its sink
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessRide> ride_;
};

template <class F>
bool RidingScreenFixture::stepUntil(F&& condition, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 50.0f); ++frame) {
    if (condition()) return true;
    step();
  }
  return condition();
}

}  // namespace dg::testing
