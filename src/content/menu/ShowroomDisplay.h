#pragma once
// Puts the current bike (Constants::Current_Bike) with the profile's rider on the showroom's
// stage. It follows Current_Bike as it changes; the other bikes of the level run stay put
// away. The menus run at the display's own rate.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameManager;

class ShowroomDisplay : public Behaviour {
 public:
  Ref<GameManager> levelRun;

  int shownBike() const { return shown_; }
  // Puts that bike on the stage (one out of range leaves the stage as it is).
  void show(int bike);

  void start() override;
  void update() override;

 private:
  int shown_ = -1;
};

}  // namespace dg
