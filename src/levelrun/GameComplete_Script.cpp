/*
 * Stages the podium once the finish event fires. The computer riders are ranked at once and the
 * ranking is kept in ranking_, then a routine waits in real time and fills the steps from it. The
 * order matters because GameManager puts the computer bikes away soon after the same event.
 */
#include "levelrun/GameComplete_Script.h"

#include <algorithm>

#include "frontend/SoundManager.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/StartFinishScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr float kPodiumDelay = 2.5f;
constexpr int kRiderCount = 2;

// An index outside the list hides every figure.
void showOnly(const std::vector<Ref<SceneObject>>& figures, int shown) {
  for (size_t i = 0; i < figures.size(); ++i) figures[i]->setActive(static_cast<int>(i) == shown);
}

void hideAll(const std::vector<Ref<SceneObject>>& figures) {
  for (const Ref<SceneObject>& figure : figures) figure->setActive(false);
}

}  // namespace

void GameComplete_Script::awake() {
  if (instance && instance.get() != this) instance->destroy();
  instance = this;
}

void GameComplete_Script::onEnable() {
  if (Camera_OBJ) Camera_OBJ->setActive(false);
  // Podium and figures start hidden, whatever state the scene was saved in; PodiumRoutine switches
  // on what it needs.
  for (Node* child : node().children()) child->object().setActive(false);
}

void GameComplete_Script::start() {
  StartFinishScript::GameComplete_Event.add(this, &GameComplete_Script::SetUpGameCompleteScene);
  FireWorkBlasts = getComponent<AudioSource>();
}

void GameComplete_Script::onDisable() {
  if (FireWorkBlasts) FireWorkBlasts->stop();
}

void GameComplete_Script::onDestroy() {
  StartFinishScript::GameComplete_Event.remove(this, &GameComplete_Script::SetUpGameCompleteScene);
}

void GameComplete_Script::SetUpGameCompleteScene() {
  if (Constants::Current_Mode == ModeNumber::Stunt) return;
  const bool halfLapLevel = GameManager_REF->LevelManager->CurrentLevel_OBJ.Laps == 0.5f;
  // The event comes for half-lap and full-lap levels alike, so a podium of the other kind must
  // ignore it.
  if (halfLapLevel != halflap) return;
  rankComputerRiders();
  startRoutine(PodiumRoutine());
}

void GameComplete_Script::rankComputerRiders() {
  ranking_.clear();
  const std::vector<AIBIKES_CLASS>& riders = GameManager_REF->Ai_Bikes_OBJ;
  // The level may use fewer riders than there are records, and records may be fewer than AiCount;
  // the smaller number keeps the index in range.
  const int count = std::min(GameManager_REF->LevelManager->CurrentLevel_OBJ.AiCount,
                             static_cast<int>(riders.size()));
  for (int k = 0; k < count; ++k) {
    if (riders[static_cast<size_t>(k)].AIMovementScript_REF) ranking_.push_back(k);
  }
  auto ahead = [&riders](int a, int b) {
    const AIMovementScript& x = *riders[static_cast<size_t>(a)].AIMovementScript_REF;
    const AIMovementScript& y = *riders[static_cast<size_t>(b)].AIMovementScript_REF;
    if (x.Current_Laps != y.Current_Laps) return x.Current_Laps > y.Current_Laps;
    // Route points decide only between equal laps: lap 2 at point 3 is ahead of lap 1 at point 40.
    // Full ties keep record order, thanks to the stable sort.
    return x.WP_Index > y.WP_Index;
  };
  std::stable_sort(ranking_.begin(), ranking_.end(), ahead);
}

// Deals the ranked riders onto the steps, leaving the player's step empty. With playerPlace 2 and
// ranking_ {2, 0}, rider 2 takes the first step, the second stays empty and rider 0 takes the
// third. Steps left over once the ranking runs out are hidden.
void GameComplete_Script::showComputerRiders(int playerPlace) {
  size_t next = 0;
  for (size_t step = 0; step < Ai.size(); ++step) {
    const bool players = static_cast<int>(step) == playerPlace - 1;
    const bool shown = !players && next < ranking_.size();
    Ai[step]->setActive(shown);
    if (!shown) continue;
    // next advances only when a step is filled, so skipping the player's step loses no rider.
    const auto rider = static_cast<size_t>(ranking_[next++]);
    if (step < AiSuits.size() && AiSuits[step] && rider < AiRiderSuits.size())
      AiSuits[step]->mainTexture = AiRiderSuits[rider];
  }
}

Routine GameComplete_Script::PodiumRoutine() {
  if (Constants::Current_Mode == ModeNumber::Stunt) co_return;
  co_await waitRealSeconds(kPodiumDelay);
  Podium->setActive(true);
  // The finish may have slowed the game; the podium plays at normal speed.
  time().setTimeScale(1.0f);
  Camera_OBJ->setActive(true);
  if (FireWorkBlasts) FireWorkBlasts->play();
  showOnly(bike, Constants::Current_Bike);
  const int place = PositionManager::Instance->FinalPosition;
  showComputerRiders(place);
  showPlayerFigure(place);
}

// Place 2 with rider 1 picks player element 2 * 1 + 1 = 3. Below third place no figure is shown,
// though the helmet is still chosen. An unknown rider index leaves everything as it was.
void GameComplete_Script::showPlayerFigure(int place) {
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  const int rider = profile.GetCurrentRider_Func();
  if (rider < 0 || rider >= kRiderCount) return;
  if (place >= 1 && place <= 3)
    player.at(static_cast<size_t>(2 * (place - 1) + rider))->setActive(true);
  Node& helmets = *helmetroots.at(static_cast<size_t>(rider));
  const int worn = profile.GetCurrentHelmet_Func(rider);
  for (int i = 0; i < helmets.childCount(); ++i) helmets.child(i).object().setActive(i == worn);
}

void GameComplete_Script::ShutDown() {
  if (Camera_OBJ) Camera_OBJ->setActive(false);
  hideAll(Ai);
  hideAll(player);
  if (Podium) Podium->setActive(false);
  if (SoundManager::instance && SoundManager::instance->MusicSource) {
    AudioSource& music = *SoundManager::instance->MusicSource;
    // The source is enabled before play is asked of it, in case it was switched off for the ride.
    music.setEnabled(true);
    music.play();
  }
}

}  // namespace dg
