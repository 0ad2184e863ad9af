#pragma once
// The loader of the loading scene and of the splash. On its first frame it waits (10 s and
// then the app-open ad in the splash of interface variant 2, whose scene is named
// "SplashScreen UI2"; 0.1 s anywhere else), then builds Constants::SceneToLoad (followed by
// the variant number) in the background, showing the real progress in LoadingText (which may
// be absent) until the scene manager switches the new scene in.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class SceneLoad;
class Text;

class LoadingScene : public Behaviour {
 public:
  static constexpr float kSplashAdWait = 10.0f;
  static constexpr float kWait = 0.1f;

  Ref<Text> LoadingText;

  // The load under way, once it has started.
  const std::shared_ptr<SceneLoad>& load() const { return load_; }

  void start() override;

 private:
  Routine LoadScene();

  std::shared_ptr<SceneLoad> load_;
};

}  // namespace dg
