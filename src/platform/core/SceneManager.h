#pragma once
// Scenes by name. Builders are registered under the full scene name; loading one replaces
// every object of the active scene except those marked to survive loads, and starts it at time
// scale 1. A load asked for
// during a frame happens at the end of that frame; a background load builds the new scene a
// step per frame, reports progress (up to 0.9 while building, as loading screens expect)
// and switches when done and allowed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuild.h"

namespace dg {

class Time;
class Log;

class SceneLoad {
 public:
  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false, a finished background build waits at progress 0.9 without switching.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using StagedBuilder = std::function<SceneBuild(Scene&)>;

  SceneManager(Time& time, Log& log);
  ~SceneManager();

  void registerScene(std::string name, Builder build);
  void registerStagedScene(std::string name, StagedBuilder build);
  bool hasScene(std::string_view name) const;

  // Returns false (and logs) for an unknown name.
  bool loadScene(const std::string& name);
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);

  Scene& activeScene() { return *active_; }
  // False only while the active scene is being destroyed (unloaded, or replaced by a load).
  bool hasActiveScene() const { return active_ != nullptr; }
  const std::string& activeSceneName() const { return active_->name(); }
  // Holds the objects that survive scene loads.
  Scene& persistentScene() { return *persistent_; }
  // Marks the root of this object to survive scene loads.
  void dontDestroyOnLoad(SceneObject& object);

  // Raised after a scene has been switched in and woken.
  Event<const std::string&> sceneLoaded;

  // Frame loop.
  void setInFrame(bool inFrame) { inFrame_ = inFrame; }
  template <class F>
  void forEachScene(F&& f) {
    f(*active_);
    f(*persistent_);
  }
  // Carries out a requested load and advances a background one.
  void finishFrame();
  // Destroys every scene, survivors included (engine shutdown).
  void unloadAll();

 private:
  struct Pending {
    ~Pending() {
      build = SceneBuild();
      if (construction) construction->abandon();
    }
    std::string name;
    std::unique_ptr<Scene> scene;
    std::optional<Scene::ConstructionScope> construction;
    SceneBuild build;
    std::shared_ptr<SceneLoad> load;
    bool background = false;
  };

  std::unique_ptr<Pending> begin(const std::string& name, bool background);
  // Runs build steps; false when the builder failed (already logged).
  bool advance(Pending& p, bool toEnd);
  void activate(Pending& p);

  Time& time_;
  Log& log_;
  std::unordered_map<std::string, StagedBuilder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Pending> pending_;
  bool inFrame_ = false;
};

}  // namespace dg
