/*
 * Drives a ride's screens from the finish event and from the pause, restart, next and home
 * buttons. A finish is judged, paid and unlocked at once in GameCompleteCoroution_Starter, and a
 * routine then shows the outcome after a wait. The static flags GameWon and WinMovedLevelOn carry
 * that outcome to the restart and next buttons, which use them to correct
 * Constants::Current_Level. A ride is left either by setting Constants::SceneToLoad and loading,
 * or by stopping and setting up again in the same scene through GameManager_REF. Time scale and
 * sound pause are shared by the whole game, so a path that leaves a paused ride has to restore
 * them.
 */
#include "levelrun/GamePlayUI_Controller.h"

#include <cmath>
#include <cstdio>

#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/RideVerdict.h"
#include "levelrun/StartFinishScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
#include "services/AdsManagerWrapper.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/LevelInfo_class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"
#include "state/SceneRoute.h"

namespace dg {

namespace {

// Scaled seconds between the result panel and the gem panel, for stunt mode and for the other
// modes.
constexpr float kStuntGemWait = 2.5f;
constexpr float kGemWait = 3.5f;
const Color kPlayerRow(0.3f, 0.8f, 0.35f, 1.0f);

// Unbound references are skipped, so callers need no check of their own for an object a scene
// leaves out.
void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

void setText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Whole minutes and seconds.
std::string minutesAndSeconds(float seconds) {
  // Negative times count as zero. Minutes are not wrapped into hours: 125.7 s gives "02:05" and
  // 3725 s gives "62:05".
  const double t = std::max(0.0, static_cast<double>(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60.0)),
                static_cast<int>(std::floor(std::fmod(t, 60.0))));
  return text;
}

// Dereferences without a check, so the profile manager must exist before any caller runs.
PlayerPrefsManager_Script& profile() {
  return *PlayerPrefsManager_Script::_Instance;
}

void stopBoostSounds() {
  if (!BikeControl::Instance) return;
  BikeControl::BikeSounds& sounds = BikeControl::Instance->bikeSounds;
  for (const Ref<AudioSource>& sound : {sounds.NOSSound1, sounds.NOSSound2, sounds.NOSSound3}) {
    if (sound) sound->stop();
  }
}

}  // namespace

void GamePlayUI_Controller::awake() {
  // The first controller keeps the slot; a later one does not replace it while it is set.
  if (!instance) instance = this;
  setActive(TestCamera, false);
  // invoke() finds its target by name, so these strings must match the ones used in start() and
  // NewHome().
  onMessage("LateStart", &GamePlayUI_Controller::LateStart);
  onMessage("ShowInterstitialAd", &GamePlayUI_Controller::ShowInterstitialAd);
}

void GamePlayUI_Controller::start() {
  const int mode = Constants::Current_Mode;
  // In a free ride or a PVP race this class does not listen for the finish, so it neither judges
  // nor pays there.
  if (mode != ModeNumber::FreeRide && mode != ModeNumber::PVP) {
    StartFinishScript::GameComplete_Event.add(
        this, &GamePlayUI_Controller::GameCompleteCoroution_Starter);
  }
  invoke("LateStart", 0.25f);
}

void GamePlayUI_Controller::onDestroy() {
  // The event belongs to the class StartFinishScript and not to this object, so a handler left in
  // it would point at a destroyed controller.
  StartFinishScript::GameComplete_Event.remove(
      this, &GamePlayUI_Controller::GameCompleteCoroution_Starter);
}

// GameWon is static and outlives the scene. Without this reset a win from an earlier scene would
// still steer the restart and next buttons here. The gem count starts again too, so it covers
// rides of one scene only.
void GamePlayUI_Controller::LateStart() {
  freegems = 0;
  GameWon = false;
}

void GamePlayUI_Controller::showPanel(std::string_view name) {
  if (CanvasUI_REF) CanvasUI_REF->SpecialComandmentRev_Func(std::string(name));
}

// Panel 1 of the canvas is the riding panel.
void GamePlayUI_Controller::hideRidingPanel() {
  if (!CanvasUI_REF) return;
  const std::vector<Ref<SceneObject>>& panels = CanvasUI_REF->PanelUIReferencer_OBJ.Panels_Objects;
  if (panels.size() > 1) setActive(panels[1], false);
}

void GamePlayUI_Controller::setSoundsPaused(bool paused) {
  scene().system<AudioSystem>().setPaused(paused);
}

void GamePlayUI_Controller::setBikeSounds(bool on) {
  if (BikeControl::Instance) setActive(BikeControl::Instance->BikeSoundParent, on);
}

// Boost sounds are stopped, not paused, so lifting the pause does not bring them back. The bike's
// other sounds are switched off with their parent object, which is why this must be paired with
// Resume_Func and not with NewResume, which leaves that parent off.
void GamePlayUI_Controller::Pause_Func() {
  stopBoostSounds();
  showPanel("Pause_Panel");
  if (RunController* run = RunController::ofScene()) run->ResetBikeAttributes();
  setBikeSounds(false);
  setSoundsPaused(true);
  time().setTimeScale(0.0f);
}

void GamePlayUI_Controller::update() {
  if (!input().getButtonDown("Pause")) return;
  // The open pause panel is tested first because canPause() is false at time scale 0; asking it
  // first would leave no way to resume with the same button.
  if (panelShown("Pause_Panel")) {
    Resume_Func();
  } else if (canPause()) {
    Pause_Func();
  }
}

bool GamePlayUI_Controller::panelShown(std::string_view name) const {
  if (!CanvasUI_REF) return false;
  for (const Ref<SceneObject>& panel : CanvasUI_REF->PanelUIReferencer_OBJ.Panels_Objects) {
    // A panel that is active itself but sits under a hidden parent does not count as shown.
    if (panel && panel->name() == name && panel->activeInHierarchy()) return true;
  }
  return false;
}

// Only a ride under way: the countdown runs in real time and would reach GO under a pause,
// and a stopped game (knocked out, an advert showing) is not the rider's to pause. A race is
// under way from its GO; a free ride, which has none, from the end of its intro.
bool GamePlayUI_Controller::canPause() const {
  const RunController* run = RunController::ofScene();
  const bool going = (PositionManager::Instance && PositionManager::Instance->GameGo_Bool) ||
                     (run && run->rideUnderWay());
  // The riding UI is switched off at the finish, which blocks pausing during the result wait. The
  // time scale test blocks it after a knockout, where the game is already stopped.
  return going && GameplayUI && GameplayUI->activeInHierarchy() && time().timeScale() > 0.0f;
}

void GamePlayUI_Controller::NewPause() {
  showPanel("Pause_Panel");
  setSoundsPaused(true);
  time().setTimeScale(0.0f);
}

void GamePlayUI_Controller::Resume_Func() {
  showPanel("GamePlay_Panel");
  setBikeSounds(true);
  setSoundsPaused(false);
  // Resuming sets normal speed and does not restore whatever scale was in force before the pause.
  time().setTimeScale(1.0f);
}

void GamePlayUI_Controller::NewResume() {
  showPanel("GamePlay_Panel");
  setSoundsPaused(false);
  time().setTimeScale(1.0f);
}

// The loading scene loads Constants::SceneToLoad; a build without one loads it directly.
void GamePlayUI_Controller::loadThroughLoadingScene() {
  const std::string destination = Constants::SceneToLoad;
  // The dg:: prefix is needed: inside the class the bare name finds this member, which takes no
  // arguments.
  dg::loadThroughLoadingScene(scenes(), destination);
}

void GamePlayUI_Controller::NewHome() {
  Constants::Current_Bike = profile().GetCurrentBike_Func();
  Constants::BikeSelectedViaVideo = false;
  Constants::SceneToLoad = Constants::MainMenuScene;
  // A paused ride leaves the scale at 0, so it is restored before the advert is scheduled and the
  // scene changes.
  time().setTimeScale(1.0f);
  invoke("ShowInterstitialAd", 1.0f);
  loadThroughLoadingScene();
}

void GamePlayUI_Controller::ShowInterstitialAd() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
}

// A win against three or more riders has moved Current_Level on; a restart steps back to the
// level just played. Other wins left it on that level.
void GamePlayUI_Controller::correctLevelForRestart() {
  // For example, winning level 4 against three riders leaves Current_Level at 5 with
  // WinMovedLevelOn set, and a restart takes it back to 4. Against two riders it stayed at 4 and
  // is left alone. Both flags are cleared so that a second restart does not step back again.
  if (GameWon) {
    if (WinMovedLevelOn) --Constants::Current_Level;
    GameWon = false;
    WinMovedLevelOn = false;
  }
  if (GameManager::Instance || AIMultiplayerHandler::Instance)
    Constants::BikeSelectedViaVideo = false;
  // Goes back to the bike stored in the profile, whatever bike this ride used.
  Constants::Current_Bike = profile().GetCurrentBike_Func();
}

void GamePlayUI_Controller::NewRestart() {
  correctLevelForRestart();
  const std::string& active = scenes().activeSceneName();
  if (active == Constants::sceneName(Constants::FreeModeScene)) {
    Constants::SceneToLoad = Constants::FreeModeScene;
  } else if (active == Constants::sceneName(Constants::GamePlayScene)) {
    Constants::SceneToLoad = Constants::GamePlayScene;
  } else {
    // Any other scene loads again under its base name: the loading scene adds the variant.
    const std::string variant = std::to_string(Constants::UINumber);
    // With UINumber 2, "Arena2" becomes "Arena", while "Arena" stays as it is. The name must be
    // longer than the variant, so stripping never leaves an empty scene name.
    const bool numbered =
        active.size() > variant.size() &&
        active.compare(active.size() - variant.size(), variant.size(), variant) == 0;
    Constants::SceneToLoad = numbered ? active.substr(0, active.size() - variant.size()) : active;
  }
  time().setTimeScale(1.0f);
  loadThroughLoadingScene();
}

void GamePlayUI_Controller::NewNextLevel() {
  // Steps on only when the win itself did not: level 4 won against two riders becomes 5 here,
  // while a win that already set 5 keeps it. After a loss the same level is loaded again.
  if (GameWon && !WinMovedLevelOn) ++Constants::Current_Level;
  setActive(TestCamera, true);
  time().setTimeScale(1.0f);
  Constants::SceneToLoad = Constants::GamePlayScene;
  loadThroughLoadingScene();
}

// Starts no load and leaves the level number alone; it only drops the video bike choice and
// restores normal speed.
void GamePlayUI_Controller::NextNew() {
  Constants::BikeSelectedViaVideo = false;
  time().setTimeScale(1.0f);
}

// Ends the ride without loading a scene. Clearing GameGo_Bool removes one of the two conditions
// under which canPause() treats a ride as under way.
void GamePlayUI_Controller::Home_Func() {
  if (GameManager::Instance) GameManager::Instance->Menu = true;
  setActive(GameplayUI, false);
  if (UIManager::Instance) setActive(UIManager::Instance->GameplayUi, false);
  if (GameManager::Instance) GameManager::Instance->StopGame();
  if (PositionManager::Instance) PositionManager::Instance->GameGo_Bool = false;
  Constants::Current_Bike = profile().GetCurrentBike_Func();
  Constants::BikeSelectedViaVideo = false;
  showPanel("GamePlay_Panel");
  setSoundsPaused(false);
  time().setTimeScale(1.0f);
}

void GamePlayUI_Controller::Restart_Func() {
  // Must come before the reset, which picks its level record from Constants::Current_Level.
  correctLevelForRestart();
  ResetGamePLay_Func();
}

// The ride of Current_Level set up again in this scene, opening with the countdown.
void GamePlayUI_Controller::ResetGamePLay_Func() {
  time().setTimeScale(1.0f);
  setSoundsPaused(false);
  GameManager& manager = *GameManager_REF;
  // Makes SetCurrentLevel() take Constants::Current_Level instead of the highest unlocked level.
  // That call clears the flag, so it is set again for every replay. The record has to be chosen
  // before SetupGame_Func() sets up the ride.
  manager.LevelManager->DirectBtnSelect = true;
  manager.LevelManager->SetCurrentLevel();
  setActive(GameplayUI, false);
  manager.StopGame();
  manager.SetupGame_Func();
  showPanel("GamePlay_Panel");
  // The flags describe the previous ride and would otherwise report its result during the new one.
  resultShown_ = knockedOut_ = false;
  // Stunt mode starts riding directly; the other modes start through GamePlayLoadingGo.
  if (Constants::Current_Mode == ModeNumber::Stunt) {
    manager.GameStart_Func();
  } else if (GamePlayLoadingGo::Instance) {
    GamePlayLoadingGo::Instance->startitmanual();
  }
}

void GamePlayUI_Controller::Next_Func() {
  const bool stuntDone =
      Constants::Current_Mode == ModeNumber::Stunt && Constants::Current_Level > 10;
  // With exactly three race levels unlocked, or once stunt mode is past level 10, the ride is
  // stopped and the mode selection opens instead of another level.
  if (profile().GetLevelsUnlocked_Func(ModeNumber::Race) == 3 || stuntDone) {
    setActive(GameplayUI, false);
    GameManager_REF->StopGame();
    showPanel("GamePlay_Panel");
    time().setTimeScale(1.0f);
    if (UIManager::Instance) UIManager::Instance->CanvasTransition_Func("ModeSelection_Canvas");
    return;
  }
  if (GameWon && !WinMovedLevelOn) ++Constants::Current_Level;
  ResetGamePLay_Func();
}

// Bypasses the judging and the result routine, so nothing is paid, the ride does not count towards
// the gem bonus and resultShown() stays false. Time is stopped last and stays at 0 until a
// button's handler restores it.
void GamePlayUI_Controller::hurdleKnockedOut() {
  knockedOut_ = true;
  hideRidingPanel();
  showPanel("GameOver_Panel");
  if (AnalyticsInitialization::instance && GameManager_REF) {
    const int level = GameManager_REF->LevelManager->CurrentLevel_OBJ.Level_Value;
    AnalyticsInitialization::instance->LogEvent("KnockOutLevel" + std::to_string(level) +
                                                "_With_UI_" + std::to_string(Constants::UINumber) +
                                                "_Failed");
  }
  time().setTimeScale(0.0f);
}

// Needs FinalPosition and FinalTime to be set in PositionManager before the finish event is
// raised.
void GamePlayUI_Controller::GameCompleteCoroution_Starter() {
  setActive(GameplayUI, false);
  PlayerPosition = PositionManager::Instance->FinalPosition;
  const LevelInfo_class& level = GameManager_REF->LevelManager->CurrentLevel_OBJ;
  const RideVerdict verdict = RideVerdict::judge(level, Constants::Current_Level, PlayerPosition);
  GameWin_Bool = GameWon = verdict.won;
  // A lost ride earns no stars, whatever the verdict holds. WinMovedLevelOn is not touched by a
  // loss, and the buttons read it only when GameWon is set.
  StarsEarned = verdict.won ? verdict.stars : 0;
  if (verdict.won) {
    SetLevelCompleteDialogBox_Func();
    LevelToUnlock = verdict.levelToUnlock;
    Constants::Current_Level = verdict.currentLevel;
    WinMovedLevelOn = verdict.movedLevelOn;
    profile().SetLevelsUnlocked_Func(verdict.unlockedLevels, Constants::Current_Mode);
    setActive(GameWinParticle_OBJ, true);
    // An empty verdict value leaves FirstThree as an earlier ride set it.
    if (verdict.firstThree) FirstThree = *verdict.firstThree;
  }
  // Cleared before the routine starts, so resultsDone() cannot report the previous ride's panel as
  // this one's.
  resultShown_ = false;
  resultRoutine_ = startRoutine(GameCompleteUI_Func());
}

void GamePlayUI_Controller::SetLevelCompleteDialogBox_Func() {
  const LevelInfo_class& level = GameManager_REF->LevelManager->CurrentLevel_OBJ;
  const int place = PlayerPosition;
  const int cash = RideVerdict::cashForPlace(level, place);
  // A place without prize money leaves the profile untouched, but the panel still shows the
  // amount.
  if (cash > 0) profile().SetPlayerCash_Func(cash);
  setText(Cash_Text, std::to_string(cash));
  timeSpan = PositionManager::Instance->FinalTime;
  setText(Gametime_Text, minutesAndSeconds(timeSpan));
  setText(CurrentLevel_Text, std::to_string(level.Level_Value));
  setText(CupPosDisplayer_Text, std::to_string(place));
  fillResultList(place, level.AiCount);
  const int stars = RideVerdict::starsForPlace(place);
  // Sets every star either on or off, so stars from an earlier ride do not linger: two stars light
  // entries 0 and 1 and darken the rest.
  for (int i = 0; i < static_cast<int>(Stars_OBJ.size()); ++i)
    setActive(Stars_OBJ[static_cast<size_t>(i)], i < stars);
  if (Constants::Current_Mode == ModeNumber::Race) setActive(ProgressionBar, true);
}

// Rows 0 to 3: the player's row (a top-three place) in green, the others the computer
// riders' names or "NA" past the number of riders.
void GamePlayUI_Controller::fillResultList(int place, int aiCount) {
  // Gives null when the label, its parent or the parent's Image is missing; the row then keeps its
  // text but gets no colour.
  auto background = [this](int row) -> Image* {
    const Text* label = BikePos_Texts[static_cast<size_t>(row)].get();
    Node* holder = label ? label->node().parent() : nullptr;
    return holder ? holder->object().getComponent<Image>() : nullptr;
  };
  const int rows = std::min<int>(kResultRows, static_cast<int>(BikePos_Texts.size()));
  // Place 2 gives row 1. Place 4 or lower gives -1, which matches no row, so the player is not
  // listed.
  const int playerRow = place >= 1 && place <= 3 ? place - 1 : -1;
  for (int k = 0; k < rows; ++k) {
    if (k == playerRow) {
      setText(BikePos_Texts[static_cast<size_t>(k)], "Player");
      if (Image* bg = background(k)) bg->color = kPlayerRow;
      continue;
    }
    // The player fills one row besides the computer riders, hence <= and not <. With two riders
    // and the player second, the rows read name 0, "Player", name 2, "NA"; the name at the
    // player's own index is skipped.
    const bool named = k <= aiCount && k < static_cast<int>(AI_Nanme.size());
    setText(BikePos_Texts[static_cast<size_t>(k)], named ? AI_Nanme[static_cast<size_t>(k)] : "NA");
    // Only the first three rows can have turned green in an earlier ride, so only they are set
    // back to white.
    if (Image* bg = background(k); bg && k < 3) bg->color = Color::white();
  }
}

bool GamePlayUI_Controller::lastLevelReached() const {
  const int selected = store().getInt(Constants::ModeSelectionKey, 1);
  const int pastLast = selected == ModeNumber::Stunt ? kPastLastStuntLevel : kPastLastLevel;
  if (Constants::Current_Level >= pastLast) return true;
  // The level the next button would play must be in the scene's level list.
  const int next = Constants::Current_Level + (WinMovedLevelOn ? 0 : 1);
  return next > static_cast<int>(GameManager_REF->LevelManager->Level_OBJ.size());
}

Routine GamePlayUI_Controller::GameCompleteUI_Func() {
  hideRidingPanel();
  time().setTimeScale(kResultTimeScale);
  // Copied before the first wait, so the branch below follows this ride even if the member changes
  // meanwhile.
  const bool won = GameWin_Bool;
  const bool podium = won && Constants::Current_Mode != ModeNumber::Stunt;
  // Measured in real time, so the slowed game does not stretch it.
  co_await waitRealSeconds(podium ? kPodiumWait : kShortWait);
  if (won) {
    if (lastLevelReached()) setActive(NextButton, false);
    if (GameComplete_Script::instance) GameComplete_Script::instance->ShutDown();
    setActive(transitionLayer, true);
    // This wait is scaled: at 0.8 speed it lasts about 0.625 real seconds, time for the transition
    // layer to cover the screen before the advert is requested.
    co_await waitSeconds(0.5f);
    ShowInterstitialAd();
    co_await waitSeconds(0.1f);
    time().setTimeScale(1.0f);
    showPanel("LevelComplete_Panel");
    logResultEvent();
  } else {
    time().setTimeScale(1.0f);
    showLossPanel();
  }
  // Set before the gem bonus, so resultShown() turns true while resultsDone() still waits for the
  // routine to end.
  resultShown_ = true;
  co_await gemBonus();
}

Routine GamePlayUI_Controller::gemBonus() {
  // Won and lost finishes both count. Calls one to three return here; the fourth goes on, pays and
  // starts the count again.
  if (++freegems < kRidesForGems) co_return;
  // The wait below is scaled and would not end at time scale 0.
  time().setTimeScale(1.0f);
  co_await waitSeconds(Constants::Current_Mode == ModeNumber::Stunt ? kStuntGemWait : kGemWait);
  setActive(freegemspanel, true);
  profile().SetPlayerGems_Func(kBonusGems);
  freegems = 0;
}

void GamePlayUI_Controller::showLossPanel() {
  setText(FailedPosition_Text, std::to_string(PlayerPosition));
  setText(FailedTime_Text, minutesAndSeconds(PositionManager::Instance->FinalTime));
  showPanel("LevelFailed_Panel");
}

void GamePlayUI_Controller::logResultEvent() const {
  const std::string v = std::to_string(GameManager_REF->LevelManager->CurrentLevel_OBJ.Level_Value);
  const std::string u = std::to_string(Constants::UINumber);
  // The suffix follows FirstThree, not GameWon. In race mode it also changes the prefix:
  // "Level7_With_UI_2_Completed" against "Level_7_With_UI_2_Failed".
  const char* outcome = FirstThree ? "_Completed" : "_Failed";
  std::string event;
  switch (Constants::Current_Mode) {
    case ModeNumber::Race:
      event = (FirstThree ? "Level" : "Level_") + v + "_With_UI_" + u + outcome;
      break;
    case ModeNumber::KnockOut:
      event = "KnockoutLevel_" + v + "_With_UI_" + u + outcome;
      break;
    case ModeNumber::Stunt:
      event = "StuntModeLevel_" + v + "_With_UI_" + u + outcome;
      break;
    default:
      // Other modes log no result event.
      return;
  }
  if (AnalyticsInitialization::instance) AnalyticsInitialization::instance->LogEvent(event);
}

}  // namespace dg
