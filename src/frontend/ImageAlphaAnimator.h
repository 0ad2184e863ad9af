#pragma once
// A black overlay that fades out when enabled (as a screen opens out of black), catching
// clicks while it fades so nothing behind it is pressed half-seen. The fade runs from the
// overlay's drawn alpha, so enabled again after a fade it stays clear.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Image;

class ImageAlphaAnimator : public Behaviour {
 public:
  Ref<Image> Target_Image;
  bool AlphaToZero_Bool = true;
  float Fading_Time = 0.5f;  // seconds of game time

  void onEnable() override;

 private:
  Routine fadeOut();
  RoutineHandle running_;
};

}  // namespace dg
