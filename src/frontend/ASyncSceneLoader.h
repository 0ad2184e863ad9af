#pragma once
// A loader that survives scene changes and shows a load on its own canvas: loadscene(name)
// shows canvas1 with the text "Level:" and the screen record, and fills the slider with the
// background load's progress (plus 0.1, so it never looks empty); 2 s after the new scene is
// in, the canvas hides again.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class SceneLoad;
class Slider;
class Text;

class ASyncSceneLoader : public Behaviour {
 public:
  Ref<Slider> slider;
  Ref<SceneObject> canvas1;
  Ref<Text> leveltxt;

  void loadscene(const std::string& Sceneindex);
  void UpdateProgressUi(float myprogress);
  void disableme();
  const std::shared_ptr<SceneLoad>& asyncoper() const { return asyncoper_; }

  void awake() override;

 private:
  Routine beginload(std::string name);

  std::shared_ptr<SceneLoad> asyncoper_;
};

}  // namespace dg
