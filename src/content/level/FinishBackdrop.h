#pragma once
// Keeps a view of the world behind the end of a ride. After the finish the game's own cameras
// come and go (the finish camera on the bike, the podium camera, none once the podium shuts
// down or the bike is parked), so on any frame after the finish when no camera draws over the
// screen, this one does: it stands behind and above where the ridden bike came to rest and
// looks at it. It stops when another camera draws again, and for good once the riding panel
// shows (a new ride).

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Camera;

class FinishBackdrop : public Behaviour {
 public:
  Ref<Camera> camera;
  Ref<SceneObject> ridingPanel;

  void start() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  void finished() { finished_ = true; }
  bool anotherCameraDraws() const;
  void standBehindTheBike();

  bool finished_ = false;
  bool subscribed_ = false;
};

}  // namespace dg
