/*
 * Builds an engine in headless mode and brings it to the point where a ride can be loaded: store
 * first, then services and scenes, then the boot scene.
 */
#include "launch/HeadlessGame.h"

#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "launch/CommandLine.h"
#include "launch/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/store/ProfileStore.h"

namespace dg {

namespace {

constexpr int kStartupFrames = 10;

}  // namespace

std::unique_ptr<Engine> startHeadlessGame(const LaunchOptions& options) {
  auto engine = std::make_unique<Engine>(EngineConfig{options.seed, true});
  engine->setStore(openProfileStore(options.profileDir, engine->log()));
  installGameServices(*engine, options);
  registerGameScenes(engine->scenes());
  if (!engine->scenes().loadScene(std::string(kBootSceneName))) return nullptr;
  // Gives the boot scene's objects their first frames, so callers can use the profile manager
  // straight away.
  HeadlessDriver(*engine).step(kStartupFrames);
  return engine;
}

}  // namespace dg
