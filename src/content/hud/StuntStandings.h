#pragma once
// The standings box of a stunt ride, after every frame's updates: a stunt course has no rivals
// and one lap, so instead of place and lap the box shows the checkpoints passed ("c/N" under
// "CHECKPOINT") over the clock. In the other modes it leaves the box as the standings fill it.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Text;

class StuntStandings : public Behaviour {
 public:
  Ref<Text> placeCaption, place;
  Ref<SceneObject> lapRow;

  void lateUpdate() override;

  // Checkpoints passed on a course whose checkpoints are the holder's children in riding
  // order: each is switched off as it is passed and the next one on.
  static int passed(const Node& checkpoints);

 private:
  void show(bool stunt);
  bool stuntShown_ = false;
};

}  // namespace dg
