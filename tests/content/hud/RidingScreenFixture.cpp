/*
 * Runs the game without a window for the riding-screen tests: load() builds an engine on the
 * fixture's profile, goes through the boot scene and hands over to a HeadlessRide for the level.
 * The other helpers work through that engine and its active scene, so load() must succeed first.
 * Name lookups feed the pixel rectangles that the layout tests compare.
 */
#include "RidingScreenFixture.h"

#include <functional>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "riding/BikeCamera.h"

namespace dg::testing {

namespace {

// Depth first, a parent before its children; of several equal names the first in that order is
// returned.
SceneObject* findInTree(SceneObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (Node* child : root.node().children()) {
    if (SceneObject* found = findInTree(child->object(), name)) return found;
  }
  return nullptr;
}

}  // namespace

RidingScreenFixture::RidingScreenFixture() {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../../data");
}

RidingScreenFixture::~RidingScreenFixture() {
  // The ride was built on a reference to the engine, so it goes first.
  ride_.reset();
  engine_.reset();
}

bool RidingScreenFixture::load(int mode, int level, bool toGo) {
  // A second load starts the game again on the same profile.
  ride_.reset();
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineConfig{1, true});
  logLines_.clear();
  // Set before any scene loads, so lines logged during boot and level building are caught too.
  engine_->log().setSink(
      [lines = &logLines_](LogLevel, std::string_view line) { lines->emplace_back(line); });
  engine_->setStore(openProfileStore(state_.profileDir().string(), engine_->log()));
  registerGameScenes(engine_->scenes());
  if (!engine_->scenes().loadScene(std::string(kBootSceneName))) return false;
  step(2);
  ride_ = std::make_unique<HeadlessRide>(*engine_);
  if (!ride_->load(mode, level)) return false;
  return !toGo || ride_->runToGo();
}

void RidingScreenFixture::step(int frames) {
  HeadlessDriver(*engine_).step(frames);
}

Scene& RidingScreenFixture::scene() {
  return engine_->scenes().activeScene();
}

SceneObject& RidingScreenFixture::object(const std::string& name) {
  SceneObject* found = nullptr;
  for (SceneObject* root : scene().rootObjects()) {
    if ((found = findInTree(*root, name))) break;
  }
  // Throwing lets the helper return a reference; the test framework reports the exception as a
  // failure.
  if (!found) throw std::runtime_error("no object named " + name + " in the level scene");
  return *found;
}

BikeControl& RidingScreenFixture::bike() {
  return *BikeCamera::instance->bikeScript;
}

void RidingScreenFixture::setScreen(int width, int height) {
  engine_->application().reportScreenSize(width, height, false);
}

Rect RidingScreenFixture::onScreen(const std::string& name) {
  const Canvas& canvas = *object("GamePlay_Canvas").getComponent<Canvas>();
  const Application& app = engine_->application();
  const Vec2 screen{static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
  // Canvas units become pixels through the scale factor: at a scale of 1.5, an element 100 units
  // wide at x = 20 covers 150 pixels from x = 30.
  const Rect r = object(name).getComponent<RectTransform>()->canvasRect(canvas.size(screen));
  const float scale = canvas.scaleFactor(screen);
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace dg::testing
