#pragma once
// The panels of the riding screen's canvas that the results screen switches between, besides
// the riding panel, and the buttons that lead on from them:
//   Pause_Panel           PAUSED: resume, restart, home
//   GameOver_Panel        KNOCKED OUT: retry, home
//   LevelComplete_Panel   the level, place, time, cash and stars of a won ride, the list of
//                         riders, the progression bar (race mode), and home, restart, next
//   LevelFailed_Panel     a finished ride that is not won: place and time, retry and home
// plus the gem bonus notice, all on the canvas's screen. The leaving buttons act as the exits
// say. Fills the results screen's fields and
// returns the panels in the canvas's panel order without the riding panel. Call inside the scene's
// construction.

#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class GamePlayUI_Controller;
class Node;
class SceneObject;
class UiBuilder;

// What HOME, RESTART (RETRY) and NEXT do.
struct RideExits {
  using Action = void (GamePlayUI_Controller::*)();
  Action home;
  Action restart;
  Action next;
  // Runs after home's own action, if set.
  std::function<void()> afterHome;

  // Each loads its scene through the loading scene (a ride in a scene of its own).
  static RideExits throughLoadingScene();
  // Each stays in this scene (a ride in the menu scene); after home, openMenus shows the menus.
  static RideExits inThisScene(std::function<void()> openMenus);
};

std::vector<Ref<SceneObject>> buildRideScreens(UiBuilder& ui, Node& screen,
                                               GamePlayUI_Controller& results,
                                               const RideExits& exits);

}  // namespace dg
