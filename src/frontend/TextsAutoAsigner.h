#pragma once
// A label that keeps showing the player's cash or gems: while enabled it reads the profile
// again every 0.5 s, so a purchase shows within half a second wherever the label is.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Text;

class TextsAutoAsigner : public Behaviour {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  bool Cash_Bool = false;
  bool Diamonds_Bool = false;
  // The label; when not set, the one on the same object.
  Ref<Text> Target_Text;

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  Routine keepShowing();
  void show();
  RoutineHandle running_;
};

}  // namespace dg
