/*
 * Loads one scene through a coroutine that polls the load once a frame and draws its progress. The
 * scene's name is taken in awake, before start launches the coroutine.
 */
#include "frontend/Loading.h"

#include "frontend/LoadingProgress.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"

namespace dg {

void Loading::awake() {
  // Kept as a copy, so a later LoadButton loads the same scene even if the constant has changed
  // since.
  SceneToLoad = Constants::SceneToLoad;
  if (LoadingBarFG) LoadingBarFG->setFillAmount(0.0f);
}

void Loading::start() {
  LoadButton();
}

void Loading::LoadButton() {
  // Keeps a single coroutine writing the bar and the text.
  stopRoutine(loading_);
  loading_ = startRoutine(LoadScene());
}

Routine Loading::LoadScene() {
  co_await waitSeconds(kWait);
  load_ = scenes().loadSceneAsync(Constants::sceneName(SceneToLoad));
  while (!load_->isDone()) {
    const float progress = load_->progress();
    if (LoadingBarFG) LoadingBarFG->setFillAmount(LoadingProgress::fraction(progress));
    if (LoadingText) LoadingText->text = LoadingProgress::percentText(progress);
    co_await nextFrame();
  }
  // The scene manager has logged why (the data file and field at fault).
  if (load_->failed() && LoadingText) LoadingText->text = LoadingProgress::kFailedText;
}

}  // namespace dg
