#pragma once
// The single navigator of a scene's full-screen canvases (UIReference_Class::kCanvasNames).
// Every button that leads to another screen calls CanvasTransition_Func with the target
// canvas's name ("GoBack_Canvas" returns to the one shown before; one step of history only),
// and every button that switches a panel of the current screen calls SpecialComandment_Func.
// A transition hides every canvas registered on DeactivateAllCanvases, stops the menu
// camera, logs "<canvas>Canvas_Opened_With_UI_<n>_", then shows the target with what belongs
// to it (the showroom and the camera's fly-in on the main menu, the mode highlight on mode
// selection, the first-ride shortcut instead of the level list before the first ride, the
// gameplay music on the gameplay canvas). A name outside the table shows nothing.
//
// When the scene opens: the menu camera's animator is started 0.25 s after the first frame,
// the main menu canvas is shown 1 s after it (not in interface variant 2, whose main menu is
// shown by its scene) and the top banner is asked for after 1 s.
//
// Other Parts reach the ride's screen objects through Instance: GameplayUi (the riding HUD),
// MudSplash, Skyboxes and coinSound.

#include <string>
#include <vector>

#include "frontend/GameScenes_Virtual.h"
#include "frontend/UIReference_Class.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class AudioSource;
class Button;

class UIManager : public Behaviour {
 public:
  using DeactivateAllCanvases_Func = Event<>;

  static inline Ref<UIManager> Instance;
  // Every canvas puts its hiding operation here; cleared when a navigator is created (except
  // in the free-ride scene), which drops the callbacks of an earlier scene's canvases.
  static inline DeactivateAllCanvases_Func DeactivateAllCanvases;

  static constexpr std::string_view kGoBack = "GoBack_Canvas";

  UIReference_Class CanvasReferences;
  std::string CanvasName = "MainMenu_Canvas";
  std::string PreviousCanvas;

  // The menu camera (its animator: bool "Animate", state "CameraFloatingAnimation"), the
  // showroom behind the menus and the button that skips the camera's fly-in.
  Ref<SceneObject> MainMenuCam;
  Ref<SceneObject> MainMenuLiveScene_OBJ;
  Ref<SceneObject> Skip_Button;
  // The highlights of the mode selection screen, one per mode.
  Ref<SceneObject> FreeModeSelecter;
  Ref<SceneObject> RaceModeSelecter;
  Ref<SceneObject> KnockOutModeSelecter;
  Ref<SceneObject> StuntModeSelecter;

  Ref<SceneObject> GameplayUi;
  Ref<SceneObject> MudSplash;
  std::vector<MaterialPtr> Skyboxes;
  Ref<AudioSource> coinSound;

  // Level selection asked for before the first ride: the first-run tutorial of the scene
  // answers with its first-ride shortcut instead of the level list.
  Event<> FirstRideShortcut;

  void CanvasTransition_Func(const std::string& CanvasNameRev);
  void SetGetPreviousCanvas_Func(const std::string& canvasNameRev);
  void SpecialComandment_Func(const std::string& PanelName);

  // Shows the main menu canvas now (nothing else), in 7 s, or cancels a scheduled one.
  void MainMenuActivation();
  void SpecialReinvoking();
  void SpecialInvokeCancel();

  void RateUs();
  void Onexit();
  void SkipStartAnim();
  void ShowInterstitialAd();
  void ShowCPInterstitialAD();
  void AdjustCamera();

  void awake() override;
  void start() override;

 private:
  void stopMenuCamera();
  void openCanvas(const std::string& name);
  void openModeSelection();
  void openLevelSelection();
  void showCanvas(int index);
  void setScreen(GameScenes_Virtual screen);
  Routine Banner();
};

}  // namespace dg
