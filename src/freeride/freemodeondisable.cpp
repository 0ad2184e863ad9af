/*
 * Switches the scene between its race form and its free-ride form as the root goes on and off,
 * with the introduction in between. onEnable() hides the race displays, silences the music and
 * starts introRoutine(); the routine and the skip button both finish through endIntro(), which
 * hands over to the ride and lets the manager's clock run.
 */
#include "freeride/freemodeondisable.h"

#include "freeride/FreemodeManager.h"
#include "frontend/SoundManager.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

AudioSource* music() {
  return SoundManager::instance ? SoundManager::instance->MusicSource.get() : nullptr;
}

void setRidingScreen(bool on) {
  if (UIManager::Instance) setActive(UIManager::Instance->GameplayUi, on);
}

void setBikeBody(bool on) {
  if (BikeControl::Instance) setActive(BikeControl::Instance->PlayerBike, on);
}

}  // namespace

void freemodeondisable::onEnable() {
  setActive(CutScene, true);
  setActive(PlayerCam, false);
  // The handle is kept so that SkipAnimation() can stop the routine and introPlaying() can ask
  // about it.
  intro_ = startRoutine(introRoutine());
  setActive(LapDispalyer, false);
  setActive(PositionDisplayer, false);
  setActive(GemDisplayer, true);
  if (BackCamera) BackCamera->object().setActive(false);
  setActive(BackCameraViewer, false);
  if (AudioSource* m = music()) {
    m->stop();
    m->volume = 0.0f;
  }
}

Routine freemodeondisable::introRoutine() {
  co_await waitSeconds(kFirstWait);
  setActive(PlayerCam, false);
  setBikeBody(false);
  setRidingScreen(false);
  co_await waitSeconds(kFirstWait);
  setActive(SkipBtn, true);
  co_await waitSeconds(kBikeHiddenFor);
  setBikeBody(true);
  co_await waitSeconds(kLastShot);
  endIntro();
}

// The routine is stopped first; left running, it would hide or show things during the ride and
// restart the music at its own end.
void freemodeondisable::SkipAnimation() {
  stopRoutine(intro_);
  endIntro();
}

void freemodeondisable::endIntro() {
  // A skip between 1 s and 19 s finds the bike body still hidden, so it is shown here as well.
  setBikeBody(true);
  setActive(PlayerCam, true);
  setActive(CutScene, false);
  setActive(SkipBtn, false);
  if (AudioSource* m = music()) {
    m->play();
    if (PlayerPrefsManager_Script::_Instance)
      m->volume = PlayerPrefsManager_Script::_Instance->GetMusic_Func();
  }
  setRidingScreen(true);
  if (freemodereference) freemodereference->CanShowTime = true;
}

// Logs the summary first, while the manager still holds the ride's figures. With the free-ride
// scene still active the method stops halfway, leaving the manager enabled so that the root can be
// switched on again.
void freemodeondisable::onDisable() {
  if (freemodereference) freemodereference->SetFinalAnalyticsValues();
  setActive(LapDispalyer, true);
  setActive(PositionDisplayer, true);
  if (BackCamera) BackCamera->object().setActive(true);
  // Still in the free-ride scene: only the root was switched off.
  if (scenes().hasActiveScene() &&
      scenes().activeSceneName() == Constants::sceneName(Constants::FreeModeScene)) {
    return;
  }
  setActive(BackCameraViewer, true);
  if (freemodereference) freemodereference->setEnabled(false);
  if (BikeAnimation::Instance) BikeAnimation::Instance->InSpline = true;
}

}  // namespace dg
