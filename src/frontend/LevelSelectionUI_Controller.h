#pragma once
// The level selection screen ("LevelSelection_Canvas"): a scrolling row of fifteen level
// buttons for the current mode (race and knockout have 15 levels, stunt 10, so its last five
// buttons hide).
//
// Each time the screen opens it refreshes the buttons' locks, highlights the highest unlocked
// level and scrolls the row to its page of five; in interface variant 2 the buttons also take
// the mode's level pictures. A level is played in this scene (SelectLevel_Func, Play_Func:
// the scene's level run sets the ride up on the gameplay canvas) or in the level scene
// through the loading scene (NewSelectLevel, PlayLastSelectedLevel). The next locked level
// can be unlocked by a rewarded video; without one a notice shows for a second.

#include <vector>

#include "frontend/LevelButton_Class.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace dg {

class RectTransform;
class RunController;
class UIManager;

class LevelSelectionUI_Controller : public Behaviour {
 public:
  static inline Ref<LevelSelectionUI_Controller> Instance;
  static constexpr int kButtons = 15;
  static constexpr int kStuntLevels = 10;
  static constexpr int kButtonsPerPage = 5;
  // The row's horizontal offset per page of five buttons (the layout's button spacing x 5).
  static constexpr float kPageWidth = 1850.0f;

  std::vector<LevelButton_Class> LevelButton_Obj;
  Ref<UIManager> UIManager_Script;
  Ref<RunController> GameManager_Script;
  bool OneTap_Bool = false;
  bool WatchedLevelUnlockVideo = false;
  Ref<SceneObject> AdsUnavailableMessage;
  Ref<RectTransform> content;
  std::vector<SpritePtr> RaceModeImages;
  std::vector<SpritePtr> KnockoutModeImages;
  std::vector<SpritePtr> StuntModeImages;

  void SelectLevel_Func(int Level_Number);
  void Play_Func();
  void NewSelectLevel(int LevelNumber);
  void PlayLastSelectedLevel();
  void UnlockLevel_RV();
  // The reward of the level unlock video: the next level of the mode opens.
  void RVCompletion_Reward();

  void awake() override;
  void onEnable() override;

 private:
  void refreshLocks();
  void showModeButtons();
  void highlightHighestUnlocked();
  void scrollToHighestUnlocked();
  void showModePictures();
  Routine ShowAdsUnavlaiableMessage();

  RoutineHandle notice_;
};

}  // namespace dg
