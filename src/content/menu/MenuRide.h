#pragma once
// The rides of the menu scene: a race, knockout or stunt level chosen on the menus is ridden in
// this scene on the gameplay canvas, and its result screens lead back to the menus (or ride
// again, or on) without a scene load. The ride is the level scene's: the same run controller
// fitted by the same steps with the same cameras, riding screen, results, podium and scenery.
//
// The menu's level run holds the player bikes from the start (the showroom shows one of them);
// the rest of the ride is built onto the scene when the first ride is set up, so the menus
// open as fast as before. Every set-up gives the run the levels of the chosen mode and the
// chosen level, and lends it the bikes from the showroom; a set-up from the menus (not a
// restart or the next level from the ride's own screens) opens as the level scene's ride
// does, 0.25 s later. Sits on the run controller's object.

#include <memory>

#include "content/level/LevelRunParts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class GameData;
class GameManager;
class GamePlayLoadingGo;
class LevelContent;
class ShowroomDisplay;
class UIManager;

class MenuRide : public Behaviour {
 public:
  // Seconds from a set-up from the menus to the ride's opening, as after a level scene opens.
  static constexpr float kOpeningDelay = 0.25f;

  struct Parts {
    std::shared_ptr<const GameData> data;
    // Holds the player bikes; the computer riders and the podium join them with the first ride.
    std::shared_ptr<LevelContent> content;
    // The player bikes' parts of the run.
    LevelRunParts run;
    Ref<UIManager> navigator;
    Ref<ShowroomDisplay> showroom;
    Ref<SceneObject> menuSun;
    Ref<SceneObject> menuExitPanel;
  };

  void serve(GameManager& levelRun, Parts parts);
  // Whether the first ride has built the rest of the ride.
  bool built() const { return static_cast<bool>(opening_); }

  void onDestroy() override;

 private:
  void onSettingUp();
  void chooseLevel();
  void buildRide();

  Ref<GameManager> run_;
  Parts parts_;
  Ref<GamePlayLoadingGo> opening_;
};

}  // namespace dg
