/*
 * Fills the lobby screen on start and runs the mock search as a repeating named message. Each
 * drawing tick shows an opponent's card and writes the choice to Constants, so the last draw is
 * the one that stands. The player's card is read through PlayerCard on each call of
 * SetPlayerPanel, which lets the profile editor refresh it after saving.
 */
#include "pvp/PVPModeLoading.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pvp/OpponentDraw.h"
#include "state/Constants.h"
#include "state/PlayerCard.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/SceneDataAccess.h"
#include "state/SceneRoute.h"

namespace dg {

namespace {

const Color kLevelEntry(0.1f, 0.12f, 0.16f, 0.85f);
const Color kNextLevelEntry(0.95f, 0.55f, 0.1f, 1.0f);

void setSprite(const Ref<Image>& image, const SpritePtr& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void PVPModeLoading::start() {
  Instance = this;
  // The repeating call in StartFindingOpponent finds SetOpponent by this name, so it must be
  // registered before the search starts.
  onMessage("SetOpponent", &PVPModeLoading::SetOpponent);
  PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  if (OpponentSearchingSound) OpponentSearchingSound->volume = profile.GetMusic_Func();
  if (CashText) CashText->text = std::to_string(profile.GetPlayerCash_Func());
  if (GemsText) GemsText->text = std::to_string(profile.GetPlayerGems_Func());
  // While HasPlayedLevel is false the profile's level is taken; otherwise the value already in
  // Constants stands. This must be settled before markNextLevel reads it.
  if (!Constants::HasPlayedLevel) Constants::CurrentMultiplayerLevel = profile.GetCurrentPVPLevel();
  SetPlayerPanel();
  markNextLevel();
}

void PVPModeLoading::onDestroy() {
  // A newer lobby may already have taken Instance and must keep it.
  if (Instance.get() == this) Instance = nullptr;
}

void PVPModeLoading::markNextLevel() {
  for (size_t i = 0; i < LevelEntries.size(); ++i) {
    const bool next = static_cast<int>(i) == Constants::CurrentMultiplayerLevel;
    if (LevelEntries[i]) LevelEntries[i]->color = next ? kNextLevelEntry : kLevelEntry;
  }
}

void PVPModeLoading::SetPlayerPanel() {
  if (PlayerName) PlayerName->text = GetPlayerName();
  setSprite(PlayerAvatarImage, sceneDataAt(AvatarSprites, GetPlayerIndex(), "AvatarSprites"));
  setSprite(PlayerFlagImage, sceneDataAt(FlagsSprites, GetPlayerFlagIndex(), "FlagsSprites"));
}

void PVPModeLoading::StartFindingOpponent() {
  invokeRepeating("SetOpponent", 0.0f, kDrawInterval);
}

void PVPModeLoading::SetOpponent() {
  // Ticks 1 to 15 draw, from 0 s to about 1.4 s; the sixteenth, near 1.5 s, stops the repeat and
  // shows the button.
  if (Counter >= kDraws) {
    log().error("Cuurent Opponent Index : " + std::to_string(Constants::OpponentIndex));
    cancelInvoke("SetOpponent");
    if (NextButton) NextButton->setActive(true);
    return;
  }
  const OpponentDraw drawn =
      OpponentDraw::draw(random(), Constants::OpponentsName.size(), FlagsSprites.size());
  // One index picks both avatar and name, so AvatarSprites must cover every name that can be
  // drawn.
  setSprite(OpponentAvatarImage, sceneDataAt(AvatarSprites, drawn.opponent, "AvatarSprites"));
  if (OpponentName)
    OpponentName->text = std::string(Constants::OpponentsName[static_cast<size_t>(drawn.opponent)]);
  setSprite(OpponentFlagImage, sceneDataAt(FlagsSprites, drawn.flag, "FlagsSprites"));
  ++Counter;
  drawn.choose();
  if (OpponentSearchingSound) OpponentSearchingSound->play();
}

void PVPModeLoading::BtnNext() {
  loadThroughLoadingScene(scenes(), Constants::PVPModeScene);
}

void PVPModeLoading::BtnBack() {
  loadThroughLoadingScene(scenes(), Constants::MainMenuScene);
}

std::string PVPModeLoading::GetPlayerName() const {
  return PlayerCard::name(store());
}

int PVPModeLoading::GetPlayerIndex() const {
  return PlayerCard::avatarIndex(store());
}

int PVPModeLoading::GetPlayerFlagIndex() const {
  return PlayerCard::flagIndex(store());
}

}  // namespace dg
