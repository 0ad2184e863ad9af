#pragma once
// The mode selection screen ("ModeSelection_Canvas"): five mode buttons (free ride, race,
// knockout, stunt, PVP; mode number = position + 1).
//
// Each time the screen opens it announces, once per installation, the stunt unlock
// (progression stage 1) and the knockout unlock (stage 3) with a burst and a jingle, unlocks
// knockout with its level 1 once race level 6 is reached, refreshes the lock overlays of the
// first four buttons and, once the free-ride timer has run out, lets the free-ride button be
// pressed. Free ride is unlocked by a rewarded video (UnlockLevel_RV).
//
// Choosing a mode goes on to level selection; free ride goes through the loading scene to the
// free-ride scene and PVP straight to its lobby. A mode whose scene this build does not have
// yet shows ComingSoonMessage instead and stays on this screen.

#include <string>
#include <vector>

#include "frontend/ModeButtons_Class.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;
class Button;
class Canvas;
class RunController;
class UIManager;

class ModeSelectionUI_Controller : public Behaviour {
 public:
  static constexpr float kComingSoonSeconds = 2.0f;

  std::vector<ModeButtons_Class> ModeButton_OBJ;
  Ref<UIManager> UIManager_Script;
  Ref<RunController> GameManager_Script;
  bool OneTap_Bool = false;
  Ref<SceneObject> AdsUnavailableMessage;
  Ref<SceneObject> ComingSoonMessage;
  Ref<SceneObject> modeunlocktext;
  Ref<SceneObject> StuntModeUnlockParticle;
  Ref<SceneObject> KnockOutModeUnlockPaticle;
  Ref<AudioSource> CollectionSound;
  Ref<Button> FreeModeBtn;
  // The canvas switched to its camera for the unlock burst, and that camera.
  Ref<Canvas> ScreenCanvas;

  void SelectMode_Func(const std::string& SelectedMode_Rev);
  void SelectMode(const std::string& SelectedMode_Rev);
  void Play_Func();
  void PlayFreeMode();
  void PlayLastSelectedMode();
  void UnlockLevel_RV();
  // The reward of the free-ride unlock video.
  void RVCompletion_Reward();

  void start() override;
  void onEnable() override;

 private:
  void announce(const std::string& notifyKey);
  void unlockKnockOut();
  // Selects the button of that name and deselects the others; its index, or -1.
  int select(const std::string& name);
  void loadFreeMode();
  void loadPvpLobby();
  bool sceneExists(std::string_view baseName);
  Routine TurnOff();
  Routine ShowAdsUnavlaiableMessage();
  Routine ShowComingSoon();

  RoutineHandle notice_;
  RoutineHandle comingSoon_;
};

}  // namespace dg
