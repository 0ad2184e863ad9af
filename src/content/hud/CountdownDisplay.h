#pragma once
// The 3-2-1-GO of the riding screen. The opening starts its count when it sends the start
// camera on its fly-over: from that moment the label shows 3, 2 and 1 for one count step
// (the opening's StepTime) each, with a beep per number; when the standings' clock starts it
// shows GO with the start sound for a second. It counts real time, as the opening does.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;
class Text;

class CountdownDisplay : public Behaviour {
 public:
  static constexpr int kCount = 3;
  static constexpr float kGoSeconds = 1.0f;

  Ref<SceneObject> startCamera;
  Ref<Text> label;
  Ref<AudioSource> sound;
  // Used when the scene has no opening to read it from.
  float stepSeconds = 1.0f;

  void update() override;

 private:
  void show(const std::string& text);

  bool cameraWasFlying_ = false;
  bool counting_ = false;
  double countStart_ = 0.0;
  double goShownAt_ = -1.0;
};

}  // namespace dg
