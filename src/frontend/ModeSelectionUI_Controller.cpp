/*
 * Turns a mode button's name into a stored mode number, and that into a change of screen or scene.
 * Opening the screen grants knockout before it refreshes the locks, so the buttons show what was
 * just written. Both select operations go through select(), which stores the number before the
 * button copies it into Constants::Current_Mode; Play_Func relies on that copy. Scene loads wait
 * on sceneExists(), which itself shows the coming-soon message when it answers no.
 */
#include "frontend/ModeSelectionUI_Controller.h"

#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/AdsManagerWrapper.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

// Positions in ModeButton_OBJ, not mode numbers: the free ride is button 0 but mode 1.
constexpr int kFreeRideButton = 0;
constexpr int kPvpButton = 4;
// The buttons whose lock overlays are kept (PVP is never locked).
constexpr int kLockedButtons = 4;
// Progression stages (advanced by the progression bar) that announce an unlock.
constexpr int kStuntStage = 1;
constexpr int kKnockOutStage = 3;
// The race level that unlocks knockout.
constexpr int kKnockOutRaceLevel = 6;
constexpr float kBurstDelay = 0.2f;
constexpr float kBurstSeconds = 2.5f;
// The free ride's record in the level run's level list.
constexpr int kFreeRideLevel = 16;

}  // namespace

void ModeSelectionUI_Controller::start() {
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(false);
}

void ModeSelectionUI_Controller::onEnable() {
  KeyValueStore& profile = store();
  // Written only when absent, so an announcement already marked 1 is not made again.
  for (std::string_view key :
       {Constants::StuntModeUnlockNotifyKey, Constants::KnockOutModeUnlockNotifyKey}) {
    if (!profile.hasKey(key)) profile.setInt(key, 0);
  }
  // The stage is compared for equality, so at stage 2, for instance, neither unlock is announced.
  const int stage = profile.getInt(Constants::ProgressionRewardUnlockKey, 0);
  if (stage == kKnockOutStage && profile.getInt(Constants::KnockOutModeUnlockNotifyKey, 0) == 0) {
    announce(std::string(Constants::KnockOutModeUnlockNotifyKey));
  }
  if (stage == kStuntStage && profile.getInt(Constants::StuntModeUnlockNotifyKey, 0) == 0) {
    announce(std::string(Constants::StuntModeUnlockNotifyKey));
  }
  // Must come before the lock refresh; otherwise knockout would still look locked on the very
  // opening that unlocks it.
  unlockKnockOut();
  for (size_t i = 0; i < ModeButton_OBJ.size() && i < kLockedButtons; ++i) {
    ModeButton_OBJ[i].SetButtonLocks();
  }
  // Comes after the lock refresh, which can turn a locked mode's button off and would undo this if
  // it ran later.
  if (FreeModeBtn && profile.getInt(Constants::TimeEndKey, 0) == 1)
    FreeModeBtn->interactable = true;
}

// The canvas is drawn by its camera for the length of the burst, and TurnOff() puts it back.
// Storing 1 under notifyKey is what keeps the next opening quiet.
void ModeSelectionUI_Controller::announce(const std::string& notifyKey) {
  if (ScreenCanvas) ScreenCanvas->mode = CanvasMode::ScreenCamera;
  startRoutine(TurnOff());
  if (CollectionSound) CollectionSound->play();
  store().setInt(notifyKey, 1);
}

void ModeSelectionUI_Controller::unlockKnockOut() {
  PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  if (!profile || profile->GetLevelsUnlocked_Func(ModeNumber::Race) < kKnockOutRaceLevel) return;
  // Returning here when knockout is already unlocked protects the player's progress: running on
  // would set its unlocked levels back to 1 on each opening.
  if (profile->GetModeUnlocked_Func(ModeNumber::KnockOut) != 0) {
    if (modeunlocktext) modeunlocktext->setActive(false);
    return;
  }
  profile->SetModeUnlocked_Func(ModeNumber::KnockOut);
  profile->SetLevelsUnlocked_Func(1, ModeNumber::KnockOut);
}

// Reads the stage again to decide which burst to show, then hides both, whichever was shown. The
// canvas returns to overlay 2.7 s after the start (0.2 s delay plus 2.5 s burst).
Routine ModeSelectionUI_Controller::TurnOff() {
  co_await waitSeconds(kBurstDelay);
  const int stage = store().getInt(Constants::ProgressionRewardUnlockKey, 0);
  if (stage == kKnockOutStage && KnockOutModeUnlockPaticle)
    KnockOutModeUnlockPaticle->setActive(true);
  if (stage == kStuntStage && StuntModeUnlockParticle) StuntModeUnlockParticle->setActive(true);
  co_await waitSeconds(kBurstSeconds);
  if (ScreenCanvas) ScreenCanvas->mode = CanvasMode::ScreenOverlay;
  if (KnockOutModeUnlockPaticle) KnockOutModeUnlockPaticle->setActive(false);
  if (StuntModeUnlockParticle) StuntModeUnlockParticle->setActive(false);
}

// Visits every button, so an unknown name clears all highlights, leaves the stored mode alone and
// gives -1. If two buttons share a name, both light up and the later one's mode is stored.
int ModeSelectionUI_Controller::select(const std::string& name) {
  int chosen = -1;
  for (size_t i = 0; i < ModeButton_OBJ.size(); ++i) {
    ModeButtons_Class& button = ModeButton_OBJ[i];
    if (button.Button_Name != name) {
      button.DeSelectModeFunc();
      continue;
    }
    chosen = static_cast<int>(i);
    // Position 2 is stored as mode 3. This has to precede SelectModeFunc(), which reads the key to
    // set Current_Mode.
    store().setInt(Constants::ModeSelectionKey, chosen + 1);
    button.SelectModeFunc();
  }
  return chosen;
}

void ModeSelectionUI_Controller::SelectMode_Func(const std::string& SelectedMode_Rev) {
  // With OneTap_Bool the press also plays the mode at once; without it the choice is only recorded
  // and highlighted, until Play_Func() is called.
  if (select(SelectedMode_Rev) >= 0 && OneTap_Bool) Play_Func();
  if (GameManager_Script) GameManager_Script->setMenuBackdrop(false);
}

void ModeSelectionUI_Controller::SelectMode(const std::string& SelectedMode_Rev) {
  const int chosen = select(SelectedMode_Rev);
  if (chosen == kPvpButton) {
    loadPvpLobby();
    return;
  }
  if (chosen == kFreeRideButton) {
    // Asked before any change of canvas, so that a missing scene leaves the player here with the
    // coming-soon message.
    if (!sceneExists(Constants::FreeModeScene)) return;
    // The level list shows for the frame before the free ride's scene takes over; the load
    // may end this screen at once, so the list goes first.
    if (UIManager_Script) UIManager_Script->CanvasTransition_Func("LevelSelection_Canvas");
    loadFreeMode();
    return;
  }
  if (UIManager_Script) UIManager_Script->CanvasTransition_Func("LevelSelection_Canvas");
}

// Plays the free ride within the current scene, unlike SelectMode(), which loads a scene of its
// own for it. Current_Level is set before SetupGame_Func() so that the setup finds the free ride's
// record there.
void ModeSelectionUI_Controller::Play_Func() {
  if (Constants::Current_Mode == ModeNumber::FreeRide) {
    Constants::Current_Level = kFreeRideLevel;
    if (GameManager_Script) GameManager_Script->SetupGame_Func();
    if (UIManager_Script) UIManager_Script->CanvasTransition_Func("GamePlay_Canvas");
    return;
  }
  if (UIManager_Script) UIManager_Script->CanvasTransition_Func("LevelSelection_Canvas");
}

// Selects by position rather than by name. The mode is stored before the loop because
// SelectModeFunc() reads it back, and it stays selected even if the scene turns out to be missing.
void ModeSelectionUI_Controller::PlayFreeMode() {
  store().setInt(Constants::ModeSelectionKey, ModeNumber::FreeRide);
  for (size_t i = 0; i < ModeButton_OBJ.size(); ++i) {
    if (i == kFreeRideButton) {
      ModeButton_OBJ[i].SelectModeFunc();
    } else {
      ModeButton_OBJ[i].DeSelectModeFunc();
    }
  }
  if (sceneExists(Constants::FreeModeScene)) loadFreeMode();
}

void ModeSelectionUI_Controller::PlayLastSelectedMode() {
  // A profile with no stored mode reads as 0, which is not the free ride, so it goes to the level
  // list.
  if (store().getInt(Constants::ModeSelectionKey, 0) != ModeNumber::FreeRide) {
    if (UIManager_Script) UIManager_Script->CanvasTransition_Func("LevelSelection_Canvas");
    return;
  }
  if (sceneExists(Constants::FreeModeScene)) loadFreeMode();
}

void ModeSelectionUI_Controller::loadFreeMode() {
  // The loading scene is the one opened here; SceneToLoad names the scene to follow it and so must
  // be set first.
  Constants::SceneToLoad = Constants::FreeModeScene;
  scenes().loadScene(Constants::sceneName(Constants::LoadingScene));
}

void ModeSelectionUI_Controller::loadPvpLobby() {
  if (!sceneExists(Constants::PVPModeLoadingScene)) return;
  scenes().loadScene(Constants::sceneName(Constants::PVPModeLoadingScene));
}

// Not a plain query: a no also shows the coming-soon message. The earlier routine is stopped
// first, or its timer would hide the message too soon after a second press.
bool ModeSelectionUI_Controller::sceneExists(std::string_view baseName) {
  if (scenes().hasScene(Constants::sceneName(baseName))) return true;
  stopRoutine(comingSoon_);
  comingSoon_ = startRoutine(ShowComingSoon());
  return false;
}

Routine ModeSelectionUI_Controller::ShowComingSoon() {
  if (ComingSoonMessage) ComingSoonMessage->setActive(true);
  co_await waitRealSeconds(kComingSoonSeconds);
  if (ComingSoonMessage) ComingSoonMessage->setActive(false);
}

void ModeSelectionUI_Controller::UnlockLevel_RV() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (ads && ads->IsRewardedVideoAvailable()) {
    // The callback holds a Ref and tests it, because the video may end after this screen has gone.
    ads->ShowRewardedVideo([self = Ref<ModeSelectionUI_Controller>(this)] {
      if (self) self->RVCompletion_Reward();
    });
    return;
  }
  // Stopping the earlier notice gives each press the full display time.
  stopRoutine(notice_);
  notice_ = startRoutine(ShowAdsUnavlaiableMessage());
}

void ModeSelectionUI_Controller::RVCompletion_Reward() {
  if (PlayerPrefsManager_Script::_Instance) {
    PlayerPrefsManager_Script::_Instance->SetModeUnlocked_Func(ModeNumber::FreeRide);
  }
  // Only the free ride's lock has changed, so only its button is refreshed; this takes the overlay
  // off without reopening the screen.
  if (!ModeButton_OBJ.empty()) ModeButton_OBJ[kFreeRideButton].SetButtonLocks();
}

Routine ModeSelectionUI_Controller::ShowAdsUnavlaiableMessage() {
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(true);
  co_await waitSeconds(Constants::UnavailableMessageDuration);
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(false);
}

}  // namespace dg
