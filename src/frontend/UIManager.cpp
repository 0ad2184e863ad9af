/*
 * Carries out a scene's screen changes and the timed work around them. CanvasTransition_Func
 * settles the name, clears the old screen and hands over to openCanvas, while
 * SpecialComandment_Func sends panel commands to whichever canvas CanvasName stands for, so both
 * depend on that field. Delayed calls go by message name, which awake registers before start
 * schedules the first of them. Sound, ads, analytics and the scene manager are optional: each is
 * skipped when its instance is not set.
 */
#include "frontend/UIManager.h"

#include "frontend/CanvasUI_Controller.h"
#include "frontend/SceneManager_Script.h"
#include "frontend/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr float kAdjustCameraDelay = 0.25f;
constexpr float kMainMenuDelay = 1.0f;
constexpr float kReinvokeDelay = 7.0f;
constexpr float kInterstitialDelay = 1.0f;
constexpr float kBannerDelay = 1.0f;
// The interface variant whose scene shows its main menu itself.
constexpr int kSceneShownMenuVariant = 2;

// Indices into the canvas table, so the order must stay that of UIReference_Class::kCanvasNames;
// canvasIndex results are switched on directly against these values.
enum Canvas { kMainMenu, kBikes, kRiders, kModeSelection, kLevelSelection, kMisc, kGamePlay };

const std::string kAnimate = "Animate";
const std::string kFloating = "CameraFloatingAnimation";

// Gives null for an unset object as well as for one without an animator, so callers need a single
// test.
Animator* animatorOf(const Ref<SceneObject>& object) {
  return object ? object->getComponent<Animator>() : nullptr;
}

}  // namespace

void UIManager::awake() {
  Instance = this;
  if (scene().name() != Constants::sceneName(Constants::FreeModeScene)) {
    DeactivateAllCanvases.clear();
  }
  // The strings passed to invoke and cancelInvoke have to match these names exactly; a method to
  // be called with a delay needs its line here.
  onMessage("AdjustCamera", &UIManager::AdjustCamera);
  onMessage("MainMenuActivation", &UIManager::MainMenuActivation);
  onMessage("ShowInterstitialAd", &UIManager::ShowInterstitialAd);
  onMessage("SpecialReinvoking", &UIManager::SpecialReinvoking);
  onMessage("SkipStartAnim", &UIManager::SkipStartAnim);
}

void UIManager::start() {
  invoke("AdjustCamera", kAdjustCameraDelay);
  if (Constants::UINumber != kSceneShownMenuVariant) invoke("MainMenuActivation", kMainMenuDelay);
  startRoutine(Banner());
}

Routine UIManager::Banner() {
  co_await waitSeconds(kBannerDelay);
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
}

void UIManager::AdjustCamera() {
  if (!MainMenuCam) return;
  Animator* animator = animatorOf(MainMenuCam);
  if (!animator) {
    log().error(MainMenuCam->name() + "Does Not Have A Component Animator Attached To It.");
    return;
  }
  animator->setEnabled(true);
  animator->setBool(kAnimate, true);
}

// Keeps one step of history. From the main menu to the bikes, PreviousCanvas becomes
// MainMenu_Canvas and CanvasName Bikes_Canvas; going back restores CanvasName but leaves
// PreviousCanvas, so going back a second time stays on the main menu.
void UIManager::SetGetPreviousCanvas_Func(const std::string& canvasNameRev) {
  if (canvasNameRev == kGoBack) {
    CanvasName = PreviousCanvas;
    return;
  }
  PreviousCanvas = CanvasName;
  CanvasName = canvasNameRev;
}

void UIManager::CanvasTransition_Func(const std::string& CanvasNameRev) {
  // Comes first so that the log and openCanvas get the real canvas name instead of GoBack_Canvas.
  SetGetPreviousCanvas_Func(CanvasNameRev);
  // Hiding has to precede showing: the target's own hiding operation is on this list too and would
  // otherwise close it again.
  if (!DeactivateAllCanvases.empty()) DeactivateAllCanvases.invoke();
  stopMenuCamera();
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent(CanvasName + "Canvas_Opened_With_UI_" +
                                                std::to_string(Constants::UINumber) + "_");
  }
  openCanvas(CanvasName);
}

// Puts the menu backdrop into a neutral state before any canvas opens; the cases of openCanvas
// that want the showroom or the fly-in switch them on again.
void UIManager::stopMenuCamera() {
  if (MainMenuLiveScene_OBJ) MainMenuLiveScene_OBJ->setActive(false);
  if (!MainMenuCam) return;
  if (Animator* animator = animatorOf(MainMenuCam)) {
    animator->setBool(kAnimate, false);
    animator->setEnabled(false);
  }
  // The gameplay case switches the camera object off, so each transition has to bring it back.
  MainMenuCam->setActive(true);
}

void UIManager::openCanvas(const std::string& name) {
  switch (UIReference_Class::canvasIndex(name)) {
    case kMainMenu:
      setScreen(GameScenes_Virtual::MainMenu);
      showCanvas(kMainMenu);
      if (MainMenuLiveScene_OBJ) MainMenuLiveScene_OBJ->setActive(true);
      if (Animator* animator = animatorOf(MainMenuCam)) {
        animator->setTrigger(kAnimate);
        animator->setEnabled(true);
      }
      if (Skip_Button) Skip_Button->setActive(true);
      invoke("ShowInterstitialAd", kInterstitialDelay);
      if (SoundManager::instance) SoundManager::instance->PlayMusic("MainMenu");
      break;
    case kBikes:
    case kRiders:
      // Bikes and riders differ only in the screen reported; the index is looked up again because
      // both cases share this code.
      showCanvas(UIReference_Class::canvasIndex(name));
      setScreen(name == "Bikes_Canvas" ? GameScenes_Virtual::BikeCustomization
                                       : GameScenes_Virtual::RiderCustomization);
      if (MainMenuLiveScene_OBJ) MainMenuLiveScene_OBJ->setActive(true);
      break;
    case kModeSelection:
      openModeSelection();
      break;
    case kLevelSelection:
      openLevelSelection();
      break;
    case kMisc:
      showCanvas(kMisc);
      setScreen(GameScenes_Virtual::Misc);
      break;
    case kGamePlay:
      if (SoundManager::instance) SoundManager::instance->PlayMusic("GamePlay");
      showCanvas(kGamePlay);
      setScreen(GameScenes_Virtual::GamePlay);
      // stopMenuCamera has just activated the camera in this same transition, so it must be
      // switched off here, after that call.
      if (MainMenuCam) MainMenuCam->setActive(false);
      invoke("ShowInterstitialAd", kInterstitialDelay);
      break;
    default:
      // Reached with index -1 for an unknown name. The old canvases are already hidden by then and
      // the current screen value is kept.
      break;
  }
}

void UIManager::openModeSelection() {
  showCanvas(kModeSelection);
  setScreen(GameScenes_Virtual::ModeSelection);
  // Falls back to free ride when no mode has been stored yet.
  const int mode = store().getInt(Constants::ModeSelectionKey, ModeNumber::FreeRide);
  Constants::Current_Mode = mode;
  // Ordered by mode number, as the loop below subtracts FreeRide to get the index: race, one above
  // free ride, takes entry 1.
  const Ref<SceneObject> highlights[] = {FreeModeSelecter, RaceModeSelecter, KnockOutModeSelecter,
                                         StuntModeSelecter};
  // A stored mode without a highlight leaves all four as they are; without this return the loop
  // would switch every one of them off.
  if (mode < ModeNumber::FreeRide || mode > ModeNumber::Stunt) return;
  for (int m = ModeNumber::FreeRide; m <= ModeNumber::Stunt; ++m) {
    const Ref<SceneObject>& highlight = highlights[m - ModeNumber::FreeRide];
    if (highlight) highlight->setActive(m == mode);
  }
}

void UIManager::openLevelSelection() {
  const PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  // A missing profile is treated like one before the first ride. In both cases no canvas is shown
  // here and the current screen value stays.
  if (profile && profile->GetFirstDayGame() == 1) {
    showCanvas(kLevelSelection);
    setScreen(GameScenes_Virtual::LevelSelection);
    return;
  }
  FirstRideShortcut.invoke();
}

void UIManager::showCanvas(int index) {
  // The index is not checked here: it has to be from 0 to 6, as the enum constants and the matched
  // canvasIndex results are.
  const Ref<CanvasUI_Controller>& canvas =
      CanvasReferences.CanvasUI_Controller_Script[static_cast<size_t>(index)];
  if (canvas) canvas->ActivateSelfCanvas();
}

void UIManager::setScreen(GameScenes_Virtual screen) {
  if (SceneManager_Script::_Instance)
    SceneManager_Script::_Instance->CurrentVirtualScene_OBJ = screen;
}

void UIManager::SpecialComandment_Func(const std::string& PanelName) {
  // CanvasName may hold a name outside the table after a transition to one; the command is then
  // dropped.
  const int index = UIReference_Class::canvasIndex(CanvasName);
  if (index < 0) return;
  const Ref<CanvasUI_Controller>& canvas =
      CanvasReferences.CanvasUI_Controller_Script[static_cast<size_t>(index)];
  if (canvas) canvas->SpecialComandmentRev_Func(PanelName);
}

// Does not touch CanvasName or hide other canvases. When the scene opens this fits, because
// CanvasName starts as MainMenu_Canvas.
void UIManager::MainMenuActivation() {
  setScreen(GameScenes_Virtual::MainMenu);
  showCanvas(kMainMenu);
}

void UIManager::SpecialReinvoking() {
  invoke("MainMenuActivation", kReinvokeDelay);
}

void UIManager::SpecialInvokeCancel() {
  // The same name is used by start and by SpecialReinvoking, so the call concerns the opening's
  // pending activation as well as the 7 s one.
  cancelInvoke("MainMenuActivation");
}

void UIManager::RateUs() {
  application().openUrl(Constants::ThisGameLink);
}

void UIManager::Onexit() {
  application().quit();
}

void UIManager::SkipStartAnim() {
  if (Animator* animator = animatorOf(MainMenuCam)) animator->play(kFloating);
}

void UIManager::ShowInterstitialAd() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
}

void UIManager::ShowCPInterstitialAD() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowCpinterstitial();
}

}  // namespace dg
