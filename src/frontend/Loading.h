#pragma once
// The loader with a bar: when created it takes the scene to load from Constants::SceneToLoad
// and empties the bar; on its first frame (and again on LoadButton) it waits 0.1 s, then
// builds that scene, followed by the interface variant number as every scene name is, in the
// background, filling LoadingBarFG and writing the percentage into LoadingText with the real
// progress until the scene manager switches the new scene in.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Image;
class SceneLoad;
class Text;

class Loading : public Behaviour {
 public:
  static constexpr float kWait = 0.1f;

  Ref<Image> LoadingBarFG;
  Ref<Text> LoadingText;
  std::string SceneToLoad;

  void LoadButton();
  const std::shared_ptr<SceneLoad>& load() const { return load_; }

  void awake() override;
  void start() override;

 private:
  Routine LoadScene();

  RoutineHandle loading_;
  std::shared_ptr<SceneLoad> load_;
};

}  // namespace dg
