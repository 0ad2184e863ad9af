/*
 * Polls the navigator's current canvas once per late update and, when it enters or leaves the
 * gameplay canvas, swaps light, menu navigation and exit panel together. riding_ starts false, so
 * no switch runs until the first ride, and the scene has to start out with the menu look already
 * applied.
 */
#include "content/menu/RideStage.h"

#include "content/menu/ShowroomDisplay.h"
#include "frontend/QualitySettingsAdjusterScript.h"
#include "frontend/UIManager.h"
#include "frontend/UIReference_Class.h"
#include "levelrun/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace dg {

RideStage::Look RideStage::Look::of(const RenderSettings& settings, Ref<SceneObject> sun) {
  // Positional initialisation: the values must stay in the order of Look's members.
  return {std::move(sun),    settings.skybox, settings.fog,           settings.fogColor,
          settings.fogStart, settings.fogEnd, settings.fogFollowsSky, settings.ambientLight};
}

void RideStage::Look::apply(RenderSettings& settings, bool withSky) const {
  if (withSky) settings.skybox = skybox;
  settings.fog = fog;
  settings.fogColor = fogColor;
  settings.fogStart = fogStart;
  settings.fogEnd = fogEnd;
  settings.fogFollowsSky = fogFollowsSky;
  settings.ambientLight = ambientLight;
}

namespace {

void switchLook(Scene& scene, const RideStage::Look& from, const RideStage::Look& to,
                bool withSky) {
  // Old sun off first, then the new one on; if both looks share one sun, it ends up lit.
  if (from.sun) from.sun->setActive(false);
  if (to.sun) to.sun->setActive(true);
  to.apply(scene.system<RenderSettings>(), withSky);
}

}  // namespace

void RideStage::lateUpdate() {
  const bool riding = navigator && navigator->CanvasName == UIReference_Class::kCanvasNames[6];
  // Runs before the early return, so the watch has its scene type from the first update, even
  // though no switch has happened yet.
  if (qualityWatch) {
    qualityWatch->thisSceneType = riding ? QualitySettingsAdjusterScript::SceneType::Gameplay
                                         : QualitySettingsAdjusterScript::SceneType::Mainmenu;
  }
  if (riding == riding_) return;
  riding_ = riding;
  riding ? toRide() : toMenus();
}

void RideStage::toRide() {
  switchLook(scene(), menuLook, rideLook, false);
  scene().system<UiSystem>().events().navigation = false;
  if (levelRun) levelRun->ExitPanel = rideExitPanel;
}

void RideStage::toMenus() {
  switchLook(scene(), rideLook, menuLook, true);
  scene().system<UiSystem>().events().navigation = true;
  if (levelRun) levelRun->ExitPanel = menuExitPanel;
  // A ride left with its quit panel open would otherwise leave that panel showing over the menus.
  if (rideExitPanel) rideExitPanel->setActive(false);
  if (showroom) showroom->takeBack();
}

}  // namespace dg
