#include "frontend/LoadingScene.h"

#include <string>

#include "frontend/LoadingProgress.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/AdsManagerWrapper.h"
#include "state/Constants.h"

namespace dg {

void LoadingScene::start() {
  startRoutine(LoadScene());
}

Routine LoadingScene::LoadScene() {
  // The suffix is fixed: only the splash of variant 2 offers the app-open ad.
  if (scenes().activeSceneName() == std::string(Constants::SplashScene) + "2") {
    co_await waitSeconds(kSplashAdWait);
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowOpenAdIfAvailable();
  }
  co_await waitSeconds(kWait);
  load_ = scenes().loadSceneAsync(Constants::sceneName(Constants::SceneToLoad));
  while (!load_->isDone()) {
    if (LoadingText) LoadingText->text = LoadingProgress::percentText(load_->progress());
    co_await nextFrame();
  }
  // The scene manager has logged why (the data file and field at fault).
  if (load_->failed() && LoadingText) LoadingText->text = LoadingProgress::kFailedText;
}

}  // namespace dg
