#include "platform/core/Engine.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "platform/services/PlatformServices.h"

namespace dg {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineConfig config)
    : random_(config.seed), store_(std::make_unique<KeyValueStore>()) {
  assert(!currentEngine && "only one engine at a time");
  currentEngine = this;
  application_.setHeadless(config.headless);
  services_ = std::make_unique<PlatformServices>(*this);
}

Engine::~Engine() {
  // Scenes go first: their behaviours may still use the engine's services while they close.
  scenes_.unloadAll();
  services_.reset();
  commitStore();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) {
    std::fprintf(stderr, "error: no engine exists\n");
    std::abort();
  }
  return *currentEngine;
}

bool Engine::exists() {
  return currentEngine != nullptr;
}

void Engine::setStore(std::unique_ptr<KeyValueStore> store) {
  commitStore();
  store_ = std::move(store);
}

// The order of one frame, the same windowed and headless:
//   work posted by other threads -> services' upkeep -> input smoothing -> starts -> physics steps
//   (fixedUpdate, world step with its contact callbacks, routines waiting for the step) -> starts
//   -> update -> frame systems (animation, navigation, audio, particles) -> delayed calls ->
//   routines -> lateUpdate -> late systems -> deferred destruction -> scene switch -> profile
//   commit -> input edges.
// Drawing follows, done by the window layer.
void Engine::frame(float realSeconds) {
  inFrame_ = true;
  scenes_.setInFrame(true);
  mainThread_.runPending();
  services_->frame();
  time_.beginFrame(realSeconds);
  input_.update(time_.unscaledDeltaTime());

  scenes_.forEachScene([](Scene& s) { s.runPendingStarts(); });
  physicsSteps();
  scenes_.forEachScene([](Scene& s) { s.runPendingStarts(); });
  scenes_.forEachScene([](Scene& s) { s.runUpdate(); });
  const float dt = time_.deltaTime();
  scenes_.forEachScene([dt](Scene& s) { s.stepSystemsFrame(dt); });
  invokes_.run();
  routines_.resumeFrame();
  scenes_.forEachScene([](Scene& s) { s.runLateUpdate(); });
  scenes_.forEachScene([dt](Scene& s) { s.stepSystemsLate(dt); });
  scenes_.forEachScene([](Scene& s) { s.flushDestroyed(); });

  scenes_.setInFrame(false);
  scenes_.finishFrame();
  commitStore();
  input_.endFrame();
  inFrame_ = false;
}

void Engine::physicsSteps() {
  while (time_.beginFixedStep()) {
    const float step = time_.fixedDeltaTime();
    scenes_.forEachScene([](Scene& s) { s.runFixedUpdate(); });
    scenes_.forEachScene([step](Scene& s) { s.stepSystemsFixed(step); });
    routines_.resumePhysicsStep();
    time_.endFixedStep();
  }
}

void Engine::setPaused(bool paused) {
  if (application_.paused_ == paused) return;
  application_.paused_ = paused;
  if (paused) input_.releaseAll();
  scenes_.forEachScene([paused](Scene& s) { s.sendApplicationPause(paused); });
  commitStore();
}

void Engine::commitStore() {
  std::string error;
  if (store_->commit(error)) {
    lastStoreError_.clear();
  } else if (error != lastStoreError_) {
    // Said once per distinct failure; the changes stay pending and are retried every frame.
    log_.error("The profile could not be saved: " + error);
    lastStoreError_ = error;
  }
}

}  // namespace dg
