#pragma once
// A test fixture with a fresh headless engine and a driver that steps it at 50 frames per
// second. Tests build a scene in place with scene() and advance time with step()/runFor().

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"

namespace dg::testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scenes().activeScene(); }
  HeadlessDriver& driver() { return driver_; }
  void step(int frames = 1) { driver_.step(frames); }
  void runFor(float seconds) { driver_.runFor(seconds); }

  // Every line logged since the fixture started, debug lines among them, errors prefixed with
  // "error: " and debug lines with "debug: ".
  const std::vector<std::string>& logLines() const { return *lines_; }
  bool logged(const std::string& fragment) const;

 private:
  std::unique_ptr<Engine> engine_;
  HeadlessDriver driver_;
  std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace dg::testing
