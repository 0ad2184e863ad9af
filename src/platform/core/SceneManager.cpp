/*
 * Builders are kept by name, and a load request becomes a pending scene that is built in steps and
 * then swapped in for the active one. begin() prepares the pending load, finishFrame() drives it
 * through advance(), and activate() makes the switch. A foreground load runs all its steps in one
 * finishFrame(), a background load one step per call. There is a single pending slot, so a later
 * request replaces one still waiting.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dg {

SceneManager::SceneManager(Time& time, Log& log)
    : time_(time),
      log_(log),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("Survivors")) {}

SceneManager::~SceneManager() {
  unloadAll();
}

void SceneManager::unloadAll() {
  // The pending load goes first, and the survivors outlast the active scene, so persistent_ still
  // exists while the active objects are torn down.
  pending_.reset();
  active_.reset();
  persistent_.reset();
  active_ = std::make_unique<Scene>("");
  persistent_ = std::make_unique<Scene>("Survivors");
}

void SceneManager::registerScene(std::string name, Builder build) {
  // The lambda is a coroutine, so a plain builder runs whole inside the first step(). It reads
  // build from the closure held in builders_, so that entry must stay in place until then.
  builders_[std::move(name)] = [build = std::move(build)](Scene& scene) -> SceneBuild {
    build(scene);
    co_return;
  };
}

void SceneManager::registerStagedScene(std::string name, StagedBuilder build) {
  builders_[std::move(name)] = std::move(build);
}

bool SceneManager::hasScene(std::string_view name) const {
  return builders_.find(std::string(name)) != builders_.end();
}

std::unique_ptr<SceneManager::Pending> SceneManager::begin(const std::string& name,
                                                           bool background) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto p = std::make_unique<Pending>();
  p->name = name;
  p->scene = std::make_unique<Scene>(name);
  // Opened before the builder is called, so objects it adds wait to be woken until activate()
  // closes the scope.
  p->construction.emplace(*p->scene);
  p->load = std::make_shared<SceneLoad>();
  p->load->name_ = name;
  p->background = background;
  p->build = it->second(*p->scene);
  return p;
}

bool SceneManager::loadScene(const std::string& name) {
  auto p = begin(name, false);
  if (!p) return false;
  pending_ = std::move(p);
  // Outside a frame the load completes before this returns; inside one, the caller carries on in
  // the old scene. True means the name was known, not that the build succeeded.
  if (!inFrame_) finishFrame();
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  auto p = begin(name, true);
  if (!p) {
    auto failed = std::make_shared<SceneLoad>();
    failed->name_ = name;
    failed->failed_ = true;
    failed->done_ = true;
    return failed;
  }
  auto load = p->load;
  pending_ = std::move(p);
  return load;
}

bool SceneManager::advance(Pending& p, bool toEnd) {
  try {
    bool finished = false;
    do {
      finished = p.build.step();
    } while (toEnd && !finished);
    // A builder that yields 0.5 reports 0.45, and a finished one reports 0.9; the rest is added by
    // activate().
    p.load->progress_ = 0.9f * (finished ? 1.0f : p.build.progress());
    return true;
  } catch (const std::exception& e) {
    log_.error("Scene '" + p.name + "' could not be built: " + e.what());
    return false;
  }
}

void SceneManager::finishFrame() {
  if (!pending_) return;
  Pending& p = *pending_;
  if (!advance(p, !p.background)) {
    p.load->failed_ = true;
    p.load->done_ = true;
    // Objects of the half-built scene are dropped without being woken.
    pending_.reset();
    return;
  }
  const float built = p.load->progress_;
  // A finished build held back by the flag comes through here on each call; step() then returns
  // true at once, so progress stays at 0.9.
  if (built < 0.9f || !p.load->allowSceneActivation) return;
  // Taken out of the slot first, so a load requested while the new scene wakes can use pending_
  // without destroying the one being activated.
  std::unique_ptr<Pending> finished = std::move(pending_);
  activate(*finished);
}

void SceneManager::activate(Pending& p) {
  active_.reset();  // the old scene goes first, so singletons of the new one survive
  active_ = std::move(p.scene);
  // A scene starts at full speed, whatever the last one left the time scale at (a pause, a
  // knock-out's freeze, a finish's slow motion).
  time_.setTimeScale(1.0f);
  // Marked before the objects wake, so their first hooks already measure timeSinceLevelLoad() from
  // this load.
  time_.markSceneLoaded();
  p.construction.reset();  // wakes the new scene's objects
  p.load->progress_ = 1.0f;
  p.load->done_ = true;
  sceneLoaded.invoke(p.name);
}

void SceneManager::dontDestroyOnLoad(SceneObject& object) {
  persistent_->adopt(object.node().root().object());
}

}  // namespace dg
