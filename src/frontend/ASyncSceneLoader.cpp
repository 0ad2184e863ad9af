/*
 * Loads a scene in the background behind its own canvas. loadscene() prepares the canvas and
 * starts beginload(), which feeds the slider each frame and schedules disableme() when the load is
 * done.
 */
#include "frontend/ASyncSceneLoader.h"

#include "frontend/SceneManager_Script.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace dg {

namespace {
constexpr float kShownShare = 0.1f;
constexpr float kHideDelay = 2.0f;
}  // namespace

void ASyncSceneLoader::awake() {
  // The canvas and the running routine must outlive the scene being replaced.
  scenes().dontDestroyOnLoad(object());
  onMessage("disableme", &ASyncSceneLoader::disableme);
}

void ASyncSceneLoader::loadscene(const std::string& Sceneindex) {
  if (slider) slider->setValue(kShownShare);
  if (canvas1) canvas1->setActive(true);
  if (leveltxt) {
    const SceneManager_Script* record = SceneManager_Script::_Instance.get();
    leveltxt->text =
        "Level:" + (record ? record->object().name() + " (SceneManager_Script)" : std::string());
  }
  startRoutine(beginload(Sceneindex));
}

void ASyncSceneLoader::UpdateProgressUi(float myprogress) {
  // A load at 0.5 shows as 0.6.
  if (slider) slider->setValue(myprogress + kShownShare);
}

// The name is taken by value because the routine outlives the loadscene() call whose argument is
// only a reference.
Routine ASyncSceneLoader::beginload(std::string name) {
  asyncoper_ = scenes().loadSceneAsync(name);
  while (!asyncoper_->isDone()) {
    UpdateProgressUi(asyncoper_->progress());
    co_await nextFrame();
  }
  asyncoper_.reset();
  invoke("disableme", kHideDelay);
}

void ASyncSceneLoader::disableme() {
  if (canvas1 && canvas1->activeSelf()) canvas1->setActive(false);
}

}  // namespace dg
