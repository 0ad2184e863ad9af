/*
 * Holds the picked avatar and flag as indexes while the player browses, and the name in the input
 * field. Start loads them from the store; browsing changes only the indexes and what is shown.
 * Save writes all three, then has the lobby redraw its card.
 */
#include "pvp/PlayerProfile.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "pvp/PVPModeLoading.h"
#include "state/Constants.h"
#include "state/PlayerCard.h"
#include "state/SceneDataAccess.h"

namespace dg {

void PlayerProfile::start() {
  SetPlayerStats();
}

void PlayerProfile::SetPlayerStats() {
  PlayerAvatarIndex = PlayerCard::avatarIndex(store());
  const int flag = PlayerCard::flagIndex(store());
  if (PlayerNameHolder) PlayerNameHolder->setText(PlayerCard::name(store()));
  showAvatar();
  SelectFlag(flag);
}

void PlayerProfile::showAvatar() {
  const SpritePtr& avatar = sceneDataAt(PlayerAvatars, PlayerAvatarIndex, "PlayerAvatars");
  if (PlayerAvatarImage) PlayerAvatarImage->sprite = avatar;
}

void PlayerProfile::SelectFlag(int FlagIndex) {
  // The lookup comes first, so an index beyond the flags leaves the selection and highlights as
  // they were.
  const SpritePtr& flag = sceneDataAt(PlayerFlagsSprites, FlagIndex, "PlayerFlagsSprites");
  PlayerFlagIndex = FlagIndex;
  for (size_t i = 0; i < HighlitedFlags.size(); ++i) {
    if (HighlitedFlags[i]) HighlitedFlags[i]->setActive(static_cast<int>(i) == FlagIndex);
  }
  // Without a picture the flag is still selected and Save will store it.
  if (!PlayerFlagImage) return;
  PlayerFlagImage->sprite = flag;
  if (Animator* pop = PlayerFlagImage->object().getComponent<Animator>())
    pop->play(std::string(Constants::PopUpAnimation));
}

void PlayerProfile::NextAvatar() {
  const int count = static_cast<int>(PlayerAvatars.size());
  if (count == 0) return;
  PlayerAvatarIndex = (PlayerAvatarIndex + 1) % count;
  showAvatar();
}

void PlayerProfile::PreviousAvatar() {
  const int count = static_cast<int>(PlayerAvatars.size());
  if (count == 0) return;
  // Adding count keeps the left side of % from going negative: with 5 avatars, index 0 gives (0 +
  // 5 - 1) % 5 = 4.
  PlayerAvatarIndex = (PlayerAvatarIndex + count - 1) % count;
  showAvatar();
}

void PlayerProfile::Save() {
  store().setInt(Constants::PlayerAvatarIndexKey, PlayerAvatarIndex);
  store().setInt(Constants::PlayerFlagIndexKey, PlayerFlagIndex);
  store().setString(Constants::PlayerNameKey, PlayerNameHolder ? PlayerNameHolder->text() : "");
  if (ProfilePanel) ProfilePanel->setActive(false);
  // The lobby re-reads the store, so this must follow the writes above.
  if (PVPModeLoading::Instance) {
    PVPModeLoading::Instance->SetPlayerPanel();
  } else {
    log().error("PVP Mode Loading Component's Instance Not Found.");
  }
}

}  // namespace dg
