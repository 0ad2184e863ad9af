#pragma once
// The zoom of the stunt cameras: StartCameraZoomer(node) takes the camera on that node and
// narrows its field of view from 50 to 10 degrees over two seconds of physics steps, then
// snaps it back to 50. Disabling the zoomer also returns its camera to 50.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Camera;
class Node;

class camerazoomer : public Behaviour {
 public:
  Ref<Camera> cam;
  Ref<Camera> camera;  // data
  Ref<Node> fcparent;  // data
  float t = 0.0f;
  Vec3 startposition;

  void StartCameraZoomer(Ref<Node> node);

  void onDisable() override;

 private:
  Routine zoom();
  RoutineHandle zooming_;
};

}  // namespace dg
