/*
 * Waits for the finish event, then fills in the place and time once and switches the canvas to the
 * result panel. The event handler just raises a flag; update does the work, so the standings are
 * read outside the event's own call.
 */
#include "content/hud/RideResultPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/CanvasUI_Controller.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"

namespace dg {

namespace {

// Whole minutes and seconds, as the results show a ride's time.
std::string minutesAndSeconds(float seconds) {
  // A negative time shows as 00:00; 125.9 seconds gives 02:05, the fraction dropped.
  const double t = std::max(0.0, static_cast<double>(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60.0)),
                static_cast<int>(std::floor(std::fmod(t, 60.0))));
  return text;
}

}  // namespace

void RideResultPanel::start() {
  StartFinishScript::GameComplete_Event.add(this, &RideResultPanel::onFinish);
}

// Must mirror start: the event is static and would otherwise still hold this object after it is
// gone.
void RideResultPanel::onDestroy() {
  StartFinishScript::GameComplete_Event.remove(this, &RideResultPanel::onFinish);
}

void RideResultPanel::onFinish() {
  finished_ = true;
}

void RideResultPanel::update() {
  if (finished_ && !shown_) show();
}

void RideResultPanel::show() {
  shown_ = true;
  const PositionManager* standings = PositionManager::Instance.get();
  // Without standings the panel can still open, with its texts left as they were.
  if (standings) {
    if (placeText) {
      placeText->text =
          std::to_string(standings->FinalPosition) + "/" + std::to_string(standings->Max_Bikes);
    }
    if (timeText) timeText->text = minutesAndSeconds(standings->FinalTime);
  }
  if (canvas && panel) canvas->SpecialComandmentRev_Func(panel->name());
}

void RideResultPanel::RideAgain() {
  scenes().loadScene(scenes().activeSceneName());
}

}  // namespace dg
