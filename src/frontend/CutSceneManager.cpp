/*
 * Plays a level's introduction and hands over to the ride. onEnable() hides the riding objects,
 * silences the music and schedules StartGame() for the introduction's length, while Bikes() runs
 * beside it to hide the bikes and offer the skip button. StartGame() brings everything back, sets
 * the end flags and raises CutSceneEnded_Event. Flags kept in the store decide whether skipping is
 * offered and whether the speed breakers appear.
 */
#include "frontend/CutSceneManager.h"

#include <string>

#include "frontend/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr std::string_view kStuntCutScene = "StuntModeCutScene";

// The modes whose introduction length depends on the object's name; other modes use
// kOtherModesLength.
bool raceOrStunt() {
  return Constants::Current_Mode == ModeNumber::Race ||
         Constants::Current_Mode == ModeNumber::Stunt;
}

bool firstDayOver() {
  return PlayerPrefsManager_Script::_Instance &&
         PlayerPrefsManager_Script::_Instance->GetFirstDayGame() == 1;
}

// The track of the level being ridden; 0 without a run controller or level.
int rideTrack() {
  const RunController* run = RunController::ofScene();
  const std::optional<RideLevel> level = run ? run->rideLevel() : std::nullopt;
  return level ? level->TrackNo : 0;
}

// The played flag of race track 1, 2 or 3; empty for other tracks.
std::string_view playedKey(int track) {
  switch (track) {
    case 1:
      return Constants::Track1CutScenePlayedKey;
    case 2:
      return Constants::Track2CutScenePlayedKey;
    case 3:
      return Constants::Track3CutScenePlayedKey;
    default:
      return {};
  }
}

void setActive(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

AudioSource* musicSource() {
  return SoundManager::instance ? SoundManager::instance->MusicSource.get() : nullptr;
}

}  // namespace

// The name must match an entry exactly; a renamed object gets the default length.
float CutSceneManager::lengthOf(std::string_view objectName) {
  for (const Length& length : kLengths) {
    if (length.objectName == objectName) return length.seconds;
  }
  return kDefaultLength;
}

void CutSceneManager::awake() {
  Instance = this;
  onMessage("StartGame", &CutSceneManager::StartGame);
}

void CutSceneManager::start() {
  if (raceOrStunt()) clearEndFlags();
}

void CutSceneManager::clearEndFlags() {
  CutScene1End = CutScene2End = CutScene3End = CutSceneEnd = false;
}

// True shows the objects and false hides them, despite the method's name.
void CutSceneManager::setToClose(bool shown) {
  for (const Ref<SceneObject>& o : ToClose) setActive(o, shown);
}

// ToClose is hidden in every mode. While the first day is not over nothing is scheduled here, so
// the objects stay hidden until StartGame() is called from elsewhere.
void CutSceneManager::onEnable() {
  setToClose(false);
  if (raceOrStunt() && firstDayOver()) {
    clearEndFlags();
    setActive(PlayerCam, false);
    startRoutine(Bikes());
    silenceMusic();
    if (const RunController* run = RunController::ofScene()) setActive(run->menuCamera(), false);
    setToClose(false);
    if (object().name() == kStuntCutScene) setActive(GamePlayUi, false);
    invoke("StartGame", lengthOf(object().name()));
  } else if (firstDayOver()) {
    invoke("StartGame", kOtherModesLength);
  }
  // Logged for each race introduction, whether or not the first day is over.
  if (Constants::Current_Mode == ModeNumber::Race) logSceneStart();
}

void CutSceneManager::silenceMusic() {
  if (AudioSource* music = musicSource()) {
    music->stop();
    music->volume = 0.0f;
    music->setEnabled(false);
  }
}

// Undoes silenceMusic(), enabling the source before it is played.
void CutSceneManager::restoreMusic() {
  if (AudioSource* music = musicSource()) {
    music->setEnabled(true);
    music->play();
    if (PlayerPrefsManager_Script::_Instance)
      music->volume = PlayerPrefsManager_Script::_Instance->GetMusic_Func();
  }
}

void CutSceneManager::logSceneStart() const {
  const RunController* run = RunController::ofScene();
  const std::optional<RideLevel> level = run ? run->rideLevel() : std::nullopt;
  if (!level || !AnalyticsInitialization::instance) return;
  AnalyticsInitialization::instance->LogEvent("RaceModeLevel_" +
                                              std::to_string(level->Level_Value) + "_With_UI_" +
                                              std::to_string(Constants::UINumber) + "_SceneStart");
}

// Runs beside the scheduled StartGame(). The skip canvas is offered only in races on tracks 1 to
// 3, and only from the second time a track's introduction gets this far.
Routine CutSceneManager::Bikes() {
  co_await waitSeconds(kBikesHiddenAfter);
  setActive(BikesP, false);
  // Only the difference is waited, so both constants count from the start of the introduction.
  co_await waitSeconds(kSkipShownAfter - kBikesHiddenAfter);
  if (Constants::Current_Mode != ModeNumber::Race) co_return;
  const std::string_view key = playedKey(rideTrack());
  if (key.empty()) co_return;
  if (store().getInt(key, 0) == 0) {
    // The flag is stored at the moment skipping would be offered, not at the introduction's end.
    store().setInt(key, 1);
  } else {
    setActive(SkipCanvas, true);
  }
}

void CutSceneManager::StartGame() {
  // StartGame() can come before its scheduled time; dropping the pending call keeps it from
  // running a second time during the ride.
  cancelInvoke();
  const bool race = Constants::Current_Mode == ModeNumber::Race;
  setActive(PlayerCam, true);
  if (race) setActive(SkipCanvas, false);
  setActive(BikesP, true);
  setToClose(true);
  const int track = rideTrack();
  // The flags are set before the event is raised, so its listeners already see the track as ended.
  markTrackEnded(track);
  CutSceneEnded_Event.invoke();
  if (object().name() == kStuntCutScene) setActive(CutSceneObject, false);
  setActive(GamePlayUi, true);
  if (Constants::Current_Mode == ModeNumber::Stunt) {
    PlayerBikes_Class* bike = RunController::riddenBikeOfScene();
    // The stunt bike's body is given back to the physics here, now that the introduction is over.
    if (bike && bike->RigidbodyPlayer_REF) bike->RigidbodyPlayer_REF->setKinematic(false);
  }
  restoreMusic();
  if (race && track == 1) placeSpeedBreakers();
}

// Flags already set are kept: track 2 sets CutSceneEnd and CutScene2End and leaves the other two
// alone. A track outside 1 to 3, including the 0 for no level, changes nothing.
void CutSceneManager::markTrackEnded(int track) {
  if (track < 1 || track > 3) return;
  CutSceneEnd = true;
  CutScene1End = CutScene1End || track == 1;
  CutScene2End = CutScene2End || track == 2;
  CutScene3End = CutScene3End || track == 3;
}

// The first race on track 1 runs without speed breakers and stores the key; later ones find it set
// and show them.
void CutSceneManager::placeSpeedBreakers() {
  if (store().getInt(Constants::SpeedBreakerKey, 0) != 0) {
    setActive(SpeedBrakers, true);
  } else {
    setActive(SpeedBrakers, false);
    store().setInt(Constants::SpeedBreakerKey, 1);
  }
}

}  // namespace dg
