#pragma once
// Films a level introduction: a list of shots, each a camera move over its own length, cut
// hard from one to the next. At every moment of a shot the camera stands at the shot's eye
// and looks at its target; a shot's caption (a title card, say) shows only while it plays.
// The film starts each time the set is shown and runs in game time; after the last shot the
// camera holds its last pose. A stand-in of the player's bike and rider keeps to the pose of
// the real bike, which the introduction hides.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Camera;
class Node;

class CutSceneDirector : public Behaviour {
 public:
  struct Pose {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 55.0f;
  };
  struct Shot {
    std::string name;
    float seconds = 1.0f;
    // The pose at a fraction of the shot, 0 at its cut in, 1 at its end.
    std::function<Pose(float)> at;
    Ref<SceneObject> caption;
  };

  Ref<Camera> camera;
  std::vector<Shot> shots;
  Ref<Node> standIn;

  // The shot playing now (the last one once the film has run out).
  int currentShot() const;
  float elapsed() const { return elapsed_; }
  float length() const;

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  void film();

  float elapsed_ = 0.0f;
};

}  // namespace dg
