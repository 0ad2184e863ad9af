#include "levelrun/GamePlayLoadingGo.h"

#include <string>

#include "frontend/CutSceneManager.h"
#include "frontend/SoundManager.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

}  // namespace

void GamePlayLoadingGo::awake() {
  DontPlay = PlayerPrefsManager_Script::_Instance->GetFirstDayGame() != 1;
  Instance = this;
  onMessage("LateStart", &GamePlayLoadingGo::LateStart);
  CutSceneManager::CutSceneEnded_Event.add(this, &GamePlayLoadingGo::onCutSceneEnded);
}

void GamePlayLoadingGo::start() {
  invoke("LateStart", 0.25f);
}

void GamePlayLoadingGo::onDestroy() {
  CutSceneManager::CutSceneEnded_Event.remove(this, &GamePlayLoadingGo::onCutSceneEnded);
}

int GamePlayLoadingGo::levelTrack() const {
  if (!GameManager_REF || !GameManager_REF->LevelManager) return 0;
  return GameManager_REF->LevelManager->CurrentLevel_OBJ.TrackNo;
}

Ref<SceneObject> GamePlayLoadingGo::introductionOfTrack(int track) const {
  switch (track) {
    case 1:
      return CutScenetrack1;
    case 2:
      return CutScenetrack2;
    case 3:
      return CutScenetrack3;
    default:
      return nullptr;
  }
}

// Every track's introduction, not only the level's own: the first day plays track 1's before a
// ride on any track, and a film left showing keeps its camera over the riding one, its
// stand-in bike in the physics world and its director running for the whole ride.
void GamePlayLoadingGo::hideIntroductions() const {
  for (int track = 1; track <= 3; ++track) setActive(introductionOfTrack(track), false);
}

// The scene's riding camera: the free ride's, the level run's or the PVP race's, whichever
// controller the scene has.
void GamePlayLoadingGo::showRidingCamera() const {
  const RunController* run = RunController::ofScene();
  if (!run || !run->cameraRig() || !run->cameraRig()->BikeMainCam) return;
  run->cameraRig()->BikeMainCam->object().setActive(true);
}

void GamePlayLoadingGo::LateStart() {
  const int mode = Constants::Current_Mode;
  if (mode == ModeNumber::FreeRide || mode == ModeNumber::Stunt || mode == ModeNumber::PVP) {
    showRidingCamera();
    setActive(BlackIMG_OBJ, false);
    setActive(GamePlayUI, true);
    setActive(transitionLayer, false);
    if (mode == ModeNumber::FreeRide) setActive(FreemodeInstruction, true);
    if (GameManager::Instance && !GameManager::Instance->Menu)
      GameManager::Instance->GameStart_Func();
  } else if (!DontPlay) {
    const Ref<SceneObject> introduction = introductionOfTrack(levelTrack());
    if (mode == ModeNumber::KnockOut || !introduction) {
      setActive(BlackIMG_OBJ, true);
      startitmanual();
      StartGameAnim();
    } else {
      setActive(GamePlayUI, false);
      setActive(BlackIMG_OBJ, true);
      startRoutine(Loading_321_G0_IEnum());
      introduction->setActive(true);
    }
  }
  DontPlay = false;
}

void GamePlayLoadingGo::startitmanual() {
  startRoutine(Loading_321_G0_IEnum_NEW());
  setActive(BlackIMG_OBJ, false);
}

void GamePlayLoadingGo::StartGameAnim() {
  GameManager_REF->StartGameStartAnim_Func();
}

void GamePlayLoadingGo::SetBool() {
  DontPlay = true;
}

// A race's introduction hands over to the countdown; so does the first day's in a knockout
// ride, which would otherwise never start.
void GamePlayLoadingGo::onCutSceneEnded() {
  FirstCutScenePlayed = true;
  const bool countedRide = Constants::Current_Mode == ModeNumber::Race ||
                           (firstDay_ && Constants::Current_Mode == ModeNumber::KnockOut);
  firstDay_ = false;
  if (!countedRide) return;
  startitmanual();
  StartGameAnim();
}

// A race's count may start with its film before the ride is set up (0.25 s against 0.5 s):
// no bike is out yet then, so none is missing. Once the ride is set up, a bike should be.
void GamePlayLoadingGo::stopBikeAndPodium(bool logMissing) {
  const bool bikeExpected = GameManager_REF && GameManager_REF->rideInProgress();
  if (BikeControl::Instance) {
    BikeControl::Instance->accelFwd = 0.0f;
  } else if (logMissing && bikeExpected) {
    log().info("Bike Instance Not Found In " + object().name());
  }
  if (GameComplete_Script::instance) {
    GameComplete_Script::instance->ShutDown();
  } else if (logMissing) {
    log().info("Game Complete Script Instance Not Found In " + object().name());
  }
}

Routine GamePlayLoadingGo::Loading_321_G0_IEnum_NEW() {
  if (_123GO_Image) {
    for (Node* child : _123GO_Image->node().children()) child->object().setActive(false);
  }
  stopBikeAndPodium(false);
  co_await waitRealSeconds(DeactivationTime);
  hideIntroductions();
  co_await countSteps(false);
  if (CutSceneManager::Instance) CutSceneManager::Instance->CutSceneEnd = false;
}

// The race's countdown, started with the introduction: it counts only if the introduction
// has already ended by its first wait; otherwise the introduction's end starts the count.
Routine GamePlayLoadingGo::Loading_321_G0_IEnum() {
  stopBikeAndPodium(true);
  co_await waitRealSeconds(DeactivationTime);
  if (!CutSceneManager::Instance || !CutSceneManager::Instance->CutSceneEnd) co_return;
  hideIntroductions();
  co_await countSteps(true);
  CutSceneManager::Instance->CutSceneEnd = false;
}

Routine GamePlayLoadingGo::countSteps(bool releaseAtGo) {
  for (size_t i = 0; i < _123GO_Sprites.size(); ++i) {
    showRidingCamera();
    co_await waitRealSeconds(fadeintime);
    SceneObject* picture = nullptr;
    if (_123GO_Image && i < static_cast<size_t>(_123GO_Image->node().childCount())) {
      picture = &_123GO_Image->node().child(static_cast<int>(i)).object();
      picture->setActive(true);
      if (Animator* animation = _123GO_Image->getComponent<Animator>()) {
        animation->setEnabled(true);
        animation->setTrigger("GameStart");
      }
    }
    if (GameStart321Go_AudioSource && i < GameStart321GO_Clips.size()) {
      GameStart321Go_AudioSource->clip = GameStart321GO_Clips[i]->wait();
      GameStart321Go_AudioSource->play();
    }
    if (i == kGoStep && releaseAtGo) {
      setActive(GamePlayUI, true);
      if (GameManager_REF) GameManager_REF->GameStart_Func();
    } else if (i == kGoStep) {
      startRoutine(GameStartAfterGO());
    }
    co_await waitRealSeconds(fadeouttime);
    if (picture) picture->setActive(false);
  }
  // The holder's animation rests between counts.
  if (Animator* animation = _123GO_Image ? _123GO_Image->getComponent<Animator>() : nullptr)
    animation->setEnabled(false);
}

Routine GamePlayLoadingGo::GameStartAfterGO() {
  co_await waitSeconds(kReleaseAfterGo);
  setActive(GamePlayUI, true);
  if (GameManager_REF) GameManager_REF->GameStart_Func();
}

void GamePlayLoadingGo::ForFirstTime() {
  FirstCutScenePlayed = false;
  const int mode = Constants::Current_Mode;
  const bool counted = mode == ModeNumber::Race || mode == ModeNumber::KnockOut;
  if (!counted) {
    endFirstDay();
    return;
  }
  setActive(GamePlayUI, false);
  if (!CutScenetrack1) {
    endFirstDay();
    startitmanual();
    StartGameAnim();
    return;
  }
  firstDay_ = true;
  startRoutine(Loading_321_G0_IEnum());
  CutScenetrack1->setActive(true);
  if (CutSceneManager* introduction = CutScenetrack1->getComponent<CutSceneManager>()) {
    setActive(introduction->PlayerCam, false);
    introduction->startRoutine(introduction->Bikes());
  }
  if (SoundManager::instance && SoundManager::instance->MusicSource) {
    SoundManager::instance->MusicSource->stop();
    SoundManager::instance->MusicSource->setEnabled(false);
  }
  if (GameManager_REF) setActive(GameManager_REF->MainMenuCam, false);
  setActive(BlackIMG_OBJ, true);
  startRoutine(LevelStart());
}

void GamePlayLoadingGo::endFirstDay() {
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent("CutScene_Start_First_time_With_UI_" +
                                                std::to_string(Constants::UINumber));
  }
  PlayerPrefsManager_Script::_Instance->SetFirstDayGame();
}

Routine GamePlayLoadingGo::LevelStart() {
  endFirstDay();
  co_await waitSeconds(kFirstDayIntroduction);
  if (FirstCutScenePlayed) co_return;
  if (CutSceneManager* introduction = CutScenetrack1->getComponent<CutSceneManager>())
    introduction->StartGame();
}

}  // namespace dg
