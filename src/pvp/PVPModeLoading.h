#pragma once
// The PVP lobby ("PVP Mode Loading UI" followed by the interface variant): the player's cash
// and gems, the player's card (name, avatar, flag, edited with PlayerProfile), the ten PVP
// levels with the next one marked, and a mock search for an opponent: the opponent's card
// flickers through random names, avatars and flags, one draw every 0.1 s, and settles on the
// fifteenth draw, which becomes the computer rider of the race (Constants::OpponentIndex and
// OpponentFlagIndex). The last name and the last flag of the lists are never drawn. The play
// button (NextButton) shows once the search has settled.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace dg {

class AudioSource;
class Image;
class Text;

class PVPModeLoading : public Behaviour {
 public:
  static inline Ref<PVPModeLoading> Instance;
  // Draws before the opponent is settled.
  static constexpr int kDraws = 15;
  static constexpr float kDrawInterval = 0.1f;

  Ref<Text> CashText;
  Ref<Text> GemsText;
  std::vector<SpritePtr> AvatarSprites;
  std::vector<SpritePtr> FlagsSprites;
  Ref<Image> PlayerAvatarImage;
  Ref<Image> OpponentAvatarImage;
  Ref<Image> PlayerFlagImage;
  Ref<Image> OpponentFlagImage;
  Ref<Text> PlayerName;
  Ref<Text> OpponentName;
  Ref<AudioSource> OpponentSearchingSound;
  Ref<SceneObject> NextButton;
  int Counter = 0;
  // The PVP level list, one entry per level: the entry of the next race is marked.
  std::vector<Ref<Image>> LevelEntries;

  void StartFindingOpponent();
  // Into the race (through the loading scene), or back to the main menu.
  void BtnNext();
  void BtnBack();
  // Shows the stored name, avatar and flag on the player's card.
  void SetPlayerPanel();
  std::string GetPlayerName() const;
  int GetPlayerIndex() const;
  int GetPlayerFlagIndex() const;

  void start() override;
  void onDestroy() override;

 private:
  void SetOpponent();
  void markNextLevel();
};

}  // namespace dg
