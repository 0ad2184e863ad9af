/*
 * Prepares the menu's level run for a ride whenever it raises SettingUp_Event. The handler picks
 * the level and has the showroom lend its bike; then the first ride builds the rest of the set,
 * while a later one from the menus starts the existing opening after a short delay. The Ref
 * opening_ doubles as the mark that the ride is built, so buildRide sets it only once the run is
 * fitted.
 */
#include "content/menu/MenuRide.h"

#include "content/data/GameData.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelRunRig.h"
#include "content/level/LevelSurroundings.h"
#include "content/menu/RideStage.h"
#include "content/menu/ShowroomDisplay.h"
#include "frontend/QualitySettingsAdjusterScript.h"
#include "frontend/UIManager.h"
#include "frontend/UIReference_Class.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "state/Constants.h"

namespace dg {

// The data and content in parts must be set, since the handler relies on them; the navigator and
// showroom may be empty.
void MenuRide::serve(GameManager& levelRun, Parts parts) {
  run_ = levelRun;
  parts_ = std::move(parts);
  levelRun.SettingUp_Event.add(this, &MenuRide::onSettingUp);
}

void MenuRide::onDestroy() {
  if (run_) run_->SettingUp_Event.remove(this, &MenuRide::onSettingUp);
}

void MenuRide::onSettingUp() {
  // Canvas 6 is the ride's own, so a set-up from there is a restart or the next level. Any other
  // canvas, or no navigator, counts as coming from the menus.
  const bool fromMenus =
      !parts_.navigator || parts_.navigator->CanvasName != UIReference_Class::kCanvasNames[6];
  chooseLevel();
  if (parts_.showroom) parts_.showroom->lend();
  if (!built()) {
    // The opening's own first frame starts the first ride, as in the level scene.
    buildRide();
  } else if (fromMenus) {
    // The delayed call holds a Ref of its own and tests it, as the opening may be gone when the
    // delay ends.
    const Ref<GamePlayLoadingGo> opening = opening_;
    invoke("Opening", kOpeningDelay, [opening] {
      if (opening) opening->LateStart();
    });
  }
}

// The level list of the chosen mode, and the chosen level in it.
void MenuRide::chooseLevel() {
  LevelManager_Script& levels = *run_->LevelManager;
  levels.Level_OBJ = parts_.data->levelsForMode(Constants::Current_Mode);
  levels.DirectBtnSelect = true;
  levels.SetCurrentLevel();
}

void MenuRide::buildRide() {
  Scene& built = scene();
  // The scope lasts until the function returns, so the whole ride is added within one
  // construction.
  Scene::ConstructionScope building(built);
  RenderSettings& settings = built.system<RenderSettings>();
  // The menu's look must be taken before the ride changes the render settings; the ride's look is
  // read from the same settings once the scenery is in.
  const RideStage::Look menuLook = RideStage::Look::of(settings, parts_.menuSun);
  LevelContent& content = *parts_.content;
  LevelContentBuilder::buildRideSet(built, *parts_.data, content);
  // A copy, so the computer riders and the sky are added for this ride while parts_.run keeps just
  // the player bikes.
  LevelRunParts parts = parts_.run;
  collectAiRiders(*parts_.data, content, parts);
  const Weather weather = weatherFromName(run_->LevelManager->CurrentLevel_OBJ.Weather);
  parts.skyboxes = LevelContentBuilder::skyboxes(weather);
  const Ref<UIManager> navigator = parts_.navigator;
  RideHost host{navigator, RideExits::inThisScene([navigator] {
                  if (navigator) navigator->CanvasTransition_Func("MainMenu_Canvas");
                })};
  const LevelRide ride = fitLevelRun(built, *run_, parts, host);
  fitRideScenery(built, *run_, parts_.data, content, weather);
  QualitySettingsAdjusterScript& watch = fitRideExtras(built, *run_, *parts_.data, content);
  run_->fillBikeRecords();
  opening_ = ride.opening;

  RideStage& stage = run_->object().addComponent<RideStage>();
  stage.navigator = navigator;
  stage.menuLook = menuLook;
  stage.rideLook = RideStage::Look::of(settings, ride.sun);
  stage.levelRun = run_;
  stage.menuExitPanel = parts_.menuExitPanel;
  stage.rideExitPanel = ride.exitPanel;
  stage.showroom = parts_.showroom;
  stage.qualityWatch = watch;
  // The riding screen turned the menus' keys off; the stage turns them off during rides.
  built.system<UiSystem>().events().navigation = true;
}

}  // namespace dg
