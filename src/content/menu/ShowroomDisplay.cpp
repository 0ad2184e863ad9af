/*
 * Polls the current bike each frame instead of being told of changes. A new index runs show, which
 * switches the bikes and readies the chosen one; after that, update keeps copying the stage's pose
 * to it, since the bike is not the stage's child. show records the index at its very end, so one
 * that is out of range is tried again on the next frame.
 */
#include "content/menu/ShowroomDisplay.h"

#include "levelrun/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

void ShowroomDisplay::start() {
  // The level run asks for a riding frame rate when it wakes; the menus want the display's.
  application().setTargetFrameRate(-1);
}

void ShowroomDisplay::update() {
  if (lent_ || !levelRun) return;
  if (Constants::Current_Bike != shown_) show(Constants::Current_Bike);
  std::vector<PlayerBikes_Class>& bikes = levelRun->Player_Bikes_OBJ;
  if (shown_ < 0 || shown_ >= static_cast<int>(bikes.size())) return;
  PlayerBikes_Class& record = bikes[static_cast<size_t>(shown_)];
  // Without a liveScene the bike counts as on show.
  const bool onShow = !liveScene || liveScene->activeInHierarchy();
  if (record.Player_Bike->activeSelf() != onShow) record.Player_Bike->setActive(onShow);
  if (stage) record.SetBikePos(stage->position(), stage->rotation());
}

void ShowroomDisplay::takeBack() {
  lent_ = false;
  // Makes update see the current bike as new, so show sets it up in full even if the ride left
  // Current_Bike unchanged.
  shown_ = -1;
  update();
}

void ShowroomDisplay::show(int bike) {
  if (!levelRun) return;
  std::vector<PlayerBikes_Class>& bikes = levelRun->Player_Bikes_OBJ;
  if (bike < 0 || bike >= static_cast<int>(bikes.size())) return;
  for (int i = 0; i < static_cast<int>(bikes.size()); ++i) {
    if (bikes[static_cast<size_t>(i)].Player_Bike) {
      bikes[static_cast<size_t>(i)].Player_Bike->setActive(i == bike);
    }
  }
  PlayerBikes_Class& record = bikes[static_cast<size_t>(bike)];
  // A bike on display is not braking: its brake lights stay dark.
  for (Light* light : record.Player_Bike->getComponentsInChildren<Light>(true)) {
    light->setEnabled(false);
  }
  if (stage) record.SetBikePos(stage->position(), stage->rotation());
  record.SetRider_Func();
  shown_ = bike;
}

}  // namespace dg
