#pragma once
// The skip button of a level introduction: each time it shows, its label counts down
// "SKIP 05" to "SKIP 01" a second apart, then reads "SKIP" and half a second later the button
// can be pressed. Hidden, it cannot.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class Text;

class SkipBtn : public Behaviour {
 public:
  static constexpr int kCountFrom = 5;
  static constexpr float kLastWait = 0.5f;

  Ref<Button> Skipbtn;
  Ref<Text> SkipButtonText;

  void onEnable() override;
  void onDisable() override;

 private:
  Routine CountDown();
  void setLabel(const std::string& text);
};

}  // namespace dg
