#pragma once
// Puts the current bike (Constants::Current_Bike) with the profile's rider on the showroom's
// stage. The level run's bikes stand in the run's own holder, where a ride places them; the
// bike on show follows the turning stage and shows while the showroom does. It follows
// Current_Bike as it changes; the other bikes stay put away. While a ride has the bikes (lent)
// the display leaves them alone; taken back, the bike goes on the stage again. The menus run
// at the display's own rate.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameManager;
class Node;

class ShowroomDisplay : public Behaviour {
 public:
  Ref<GameManager> levelRun;
  // Where the bike on show stands, and the showroom it shows with.
  Ref<Node> stage;
  Ref<SceneObject> liveScene;

  int shownBike() const { return shown_; }
  // Puts that bike on the stage (one out of range leaves the stage as it is).
  void show(int bike);
  // A ride sets the bikes up: the display keeps off them until they are taken back.
  void lend() { lent_ = true; }
  void takeBack();
  bool lent() const { return lent_; }

  void start() override;
  void update() override;

 private:
  int shown_ = -1;
  bool lent_ = false;
};

}  // namespace dg
