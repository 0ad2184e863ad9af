/*
 * Fills the level selection screen from the current mode's saved progress and starts the chosen
 * level. Opening the screen first derives the shared index LevelButton_Class::LU, and the locks,
 * highlight and scroll position then follow from it. A choice goes through the buttons, which
 * store Constants::Current_Level, and then either to the level run in this scene or to the loading
 * scene. A rewarded video raises the saved progress, and the locks are read again from there.
 */
#include "frontend/LevelSelectionUI_Controller.h"

#include "frontend/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManagerWrapper.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

// The interface variant whose level buttons show the mode's pictures.
constexpr int kPictureVariant = 2;

// Gives 0 without a profile, which turns LU into -1: no button is highlighted and the row does not
// scroll.
int highestUnlocked() {
  const PlayerPrefsManager_Script* profile = PlayerPrefsManager_Script::_Instance.get();
  return profile ? profile->GetLevelsUnlocked_Func(Constants::Current_Mode) : 0;
}

}  // namespace

void LevelSelectionUI_Controller::awake() {
  // An Instance that is already set is kept, so a second controller does not replace the first.
  if (!Instance) Instance = this;
  WatchedLevelUnlockVideo = false;
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(false);
}

void LevelSelectionUI_Controller::onEnable() {
  WatchedLevelUnlockVideo = false;
  // Set here because buttons write LU only when they are not open: with all 15 levels unlocked
  // none of them does, and the highlight and scroll below still need it.
  LevelButton_Class::LU = highestUnlocked() - 1;
  refreshLocks();
  showModeButtons();
  highlightHighestUnlocked();
  scrollToHighestUnlocked();
  if (Constants::UINumber == kPictureVariant) showModePictures();
}

void LevelSelectionUI_Controller::refreshLocks() {
  for (LevelButton_Class& button : LevelButton_Obj) button.SetButtonLocks();
}

void LevelSelectionUI_Controller::showModeButtons() {
  const bool stunt = Constants::Current_Mode == ModeNumber::Stunt;
  // Indices 10 to 14 are levels 11 to 15. They are switched on as well as off, since the mode may
  // differ from one opening to the next.
  for (size_t i = kStuntLevels; i < LevelButton_Obj.size(); ++i) {
    if (LevelButton_Obj[i].LevelBtn) LevelButton_Obj[i].LevelBtn->setActive(!stunt);
  }
}

void LevelSelectionUI_Controller::highlightHighestUnlocked() {
  for (size_t i = 0; i < LevelButton_Obj.size(); ++i) {
    const Ref<SceneObject>& highlight = LevelButton_Obj[i].ButtonSelected;
    if (highlight) highlight->setActive(static_cast<int>(i) == LevelButton_Class::LU);
  }
}

void LevelSelectionUI_Controller::scrollToHighestUnlocked() {
  const int lu = LevelButton_Class::LU;
  if (lu < 0 || lu >= kButtons || !content) return;
  // The integer division picks the page: LU 7 (level 8) gives 7 / 5 = 1 and an offset of -1850,
  // while LU 4 stays on page 0.
  content->anchoredPosition = {-kPageWidth * static_cast<float>(lu / kButtonsPerPage), 0.0f};
}

void LevelSelectionUI_Controller::showModePictures() {
  const std::vector<SpritePtr>* pictures = nullptr;
  switch (Constants::Current_Mode) {
    case ModeNumber::Stunt:
      pictures = &StuntModeImages;
      break;
    case ModeNumber::KnockOut:
      pictures = &KnockoutModeImages;
      break;
    case ModeNumber::Race:
      pictures = &RaceModeImages;
      break;
    default:
      return;
  }
  for (size_t i = 0; i < pictures->size() && i < LevelButton_Obj.size(); ++i) {
    const Ref<SceneObject>& button = LevelButton_Obj[i].LevelBtn;
    if (Image* image = button ? button->getComponent<Image>() : nullptr)
      image->sprite = (*pictures)[i];
  }
}

// Visits every button so that the highlight leaves the former choice. With OneTap_Bool the ride
// starts from inside the loop, after the button has stored Current_Level but before the later
// buttons are deselected.
void LevelSelectionUI_Controller::SelectLevel_Func(int Level_Number) {
  for (size_t i = 0; i < LevelButton_Obj.size(); ++i) {
    if (static_cast<int>(i) + 1 == Level_Number) {
      LevelButton_Obj[i].SelectLevel_Func();
      if (OneTap_Bool) Play_Func();
    } else {
      LevelButton_Obj[i].DeSelectLevel_Func();
    }
  }
  if (GameManager_Script) GameManager_Script->setMenuBackdrop(false);
}

void LevelSelectionUI_Controller::Play_Func() {
  if (GameManager_Script) GameManager_Script->SetupGame_Func();
  if (UIManager_Script) UIManager_Script->CanvasTransition_Func("GamePlay_Canvas");
}

void LevelSelectionUI_Controller::NewSelectLevel(int LevelNumber) {
  for (size_t i = 0; i < LevelButton_Obj.size(); ++i) {
    if (static_cast<int>(i) == LevelNumber - 1) {
      Constants::Current_Level = LevelNumber;
      LevelButton_Obj[i].SelectLevel_Func();
    } else {
      LevelButton_Obj[i].DeSelectLevel_Func();
    }
  }
  PlayLastSelectedLevel();
}

void LevelSelectionUI_Controller::PlayLastSelectedLevel() {
  // Must be set before the switch, because the loader in the loading scene reads it to learn which
  // scene to build.
  Constants::SceneToLoad = Constants::GamePlayScene;
  scenes().loadScene(Constants::sceneName(Constants::LoadingScene));
}

void LevelSelectionUI_Controller::UnlockLevel_RV() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (!ads || !ads->IsRewardedVideoAvailable()) {
    // Stops a notice still showing, whose timer would otherwise hide the new one early.
    stopRoutine(notice_);
    notice_ = startRoutine(ShowAdsUnavlaiableMessage());
    return;
  }
  // The reward can arrive after this screen is gone, so the callback tests its own Ref before
  // using it.
  ads->ShowRewardedVideo([self = Ref<LevelSelectionUI_Controller>(this)] {
    if (self) self->RVCompletion_Reward();
  });
  // Marks that a video was requested, whether or not its reward follows; the next opening clears
  // it.
  WatchedLevelUnlockVideo = true;
}

void LevelSelectionUI_Controller::RVCompletion_Reward() {
  // With 4 levels unlocked this stores 5; the refresh then opens button 5 and moves the video
  // offer to button 6.
  if (PlayerPrefsManager_Script::_Instance) {
    PlayerPrefsManager_Script::_Instance->SetLevelsUnlocked_Func(highestUnlocked() + 1,
                                                                 Constants::Current_Mode);
  }
  refreshLocks();
  log().info("LevelUnlocked By RV");
}

Routine LevelSelectionUI_Controller::ShowAdsUnavlaiableMessage() {
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(true);
  co_await waitSeconds(Constants::UnavailableMessageDuration);
  if (AdsUnavailableMessage) AdsUnavailableMessage->setActive(false);
}

}  // namespace dg
