#pragma once
// The screens of a ride and the rules of a finished one. The screens are panels of the
// gameplay canvas, switched by name: "GamePlay_Panel" (riding), "Pause_Panel",
// "GameOver_Panel" (knocked out), "LevelComplete_Panel" (won) and "LevelFailed_Panel" (a
// finished ride that is not won: place, time, retry and home, no cash).
//
// At the finish (GameCompleteCoroution_Starter) the ride is judged (RideVerdict): a win pays
// cash by place, unlocks the next level, fills the result panel (time, level, place, the list
// of riders, stars) and, in race mode, shows the progression bar. The result routine then
// slows the game, waits (14 s of real time after a won race while the podium plays, else
// 1.2 s), and shows the result panel; every fourth finished ride in one scene adds 5 gems.
//
// P and the controller's start button pause a ride that is under way (from GO, on the riding
// panel) and resume a paused one, as the screen's pause and resume buttons do; the back key
// keeps to the quit panel.
//
// Pause really stops the game: time scale 0 holds physics, computer riders, clocks and every
// scaled wait, and the scene's sounds are paused where they are.
//
// Restart replays the level just played and next plays the one after it, whatever the
// number of computer riders (only a win against three or more moves Current_Level on by
// itself, so each button corrects by what the last win did).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class CanvasUI_Controller;
class GameManager;
class Image;
class Node;
class Text;
class UIManager;

class GamePlayUI_Controller : public Behaviour {
 public:
  static constexpr int kResultRows = 4;
  static constexpr int kStars = 3;
  // Finished rides in one scene that earn the gem bonus, and what it pays.
  static constexpr int kRidesForGems = 4;
  static constexpr int kBonusGems = 5;
  // Real seconds the result waits: after a won race or knockout (the podium plays), else.
  static constexpr float kPodiumWait = 14.0f;
  static constexpr float kShortWait = 1.2f;
  static constexpr float kResultTimeScale = 0.8f;
  // The first level number past the last of stunt mode and of the other modes.
  static constexpr int kPastLastStuntLevel = 11;
  static constexpr int kPastLastLevel = 16;

  static inline Ref<GamePlayUI_Controller> instance;
  static inline bool GameWon = false;
  // Whether the last win moved Constants::Current_Level on to the next level.
  static inline bool WinMovedLevelOn = false;

  Ref<SceneObject> NextButton;
  Ref<SceneObject> TestCamera;
  Ref<CanvasUI_Controller> CanvasUI_REF;
  Ref<UIManager> UIManager_ref;
  Ref<GameManager> GameManager_REF;
  Ref<SceneObject> GoButton;
  Ref<SceneObject> GameplayUI;
  Ref<SceneObject> GameWinParticle_OBJ;
  Ref<SceneObject> freegemspanel;
  std::vector<Ref<SceneObject>> Stars_OBJ;
  int PlayerPosition = 0;
  int freegems = 0;
  Ref<Text> Gametime_Text;
  Ref<Text> Cash_Text;
  Ref<Text> CurrentLevel_Text;
  Ref<Text> CupPosDisplayer_Text;
  Ref<Text> Speedometer_Text;
  // The rows of the result list, row 0 = first place; each label's parent is its background.
  std::vector<Ref<Text>> BikePos_Texts;
  std::vector<std::string> AI_Nanme;
  int LevelToUnlock = 0;
  int Current_Bike = 0;
  bool GameWin_Bool = false;
  bool FirstThree = false;
  Ref<Node> SpeedNeedle_Transform;
  float timeSpan = 0.0f;
  Ref<SceneObject> ProgressionBar;
  Ref<SceneObject> transitionLayer;
  // The panel of a finished ride that is not won: its place and time.
  Ref<Text> FailedPosition_Text;
  Ref<Text> FailedTime_Text;
  // Stars earned by the last finished ride (none unless won).
  int StarsEarned = 0;

  // Pause and resume; the New forms leave the bike's sounds and controls alone.
  void Pause_Func();
  void NewPause();
  void Resume_Func();
  void NewResume();
  // Leaving, through the loading scene.
  void NewHome();
  void NewRestart();
  void NewNextLevel();
  void NextNew();
  void ShowInterstitialAd();
  // Leaving and replaying inside one scene (a ride in the menu scene).
  void Home_Func();
  void Restart_Func();
  void ResetGamePLay_Func();
  void Next_Func();

  // The fourth hurdle hit of a knockout ride: the ride is lost.
  void hurdleKnockedOut();
  // The player crossed the finish: judges the ride and starts the result routine.
  void GameCompleteCoroution_Starter();
  // Fills the result panel of a won ride and pays its cash.
  void SetLevelCompleteDialogBox_Func();

  // Whether the result routine of the last finished ride has shown its panel, whether it
  // has ended (the gem bonus paid too), and whether the ride ended knocked out.
  bool resultShown() const { return resultShown_; }
  bool resultsDone() const { return resultShown_ && !isRunning(resultRoutine_); }
  bool knockedOut() const { return knockedOut_; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  bool panelShown(std::string_view name) const;
  bool canPause() const;
  Routine GameCompleteUI_Func();
  Routine gemBonus();
  void LateStart();
  void showPanel(std::string_view name);
  void hideRidingPanel();
  void fillResultList(int place, int aiCount);
  void showLossPanel();
  bool lastLevelReached() const;
  void correctLevelForRestart();
  void loadThroughLoadingScene();
  void logResultEvent() const;
  void setSoundsPaused(bool paused);
  void setBikeSounds(bool on);

  RoutineHandle resultRoutine_;
  bool resultShown_ = false;
  bool knockedOut_ = false;
};

}  // namespace dg
