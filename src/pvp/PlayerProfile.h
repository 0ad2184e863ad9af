#pragma once
// The profile editor of the PVP lobby: the player picks the name, avatar and flag under which
// the PVP screens show the player. Save stores them and refreshes the lobby's player card.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace dg {

class Image;
class InputField;

class PlayerProfile : public Behaviour {
 public:
  Ref<SceneObject> ProfilePanel;
  Ref<Image> PlayerAvatarImage;
  Ref<Image> PlayerFlagImage;
  Ref<InputField> PlayerNameHolder;
  std::vector<SpritePtr> PlayerAvatars;
  std::vector<SpritePtr> PlayerFlagsSprites;
  std::vector<Ref<SceneObject>> HighlitedFlags;
  int PlayerAvatarIndex = 0;
  int PlayerFlagIndex = 0;

  // Exactly the highlight of that flag shows; the flag picture takes it with a pop.
  void SelectFlag(int FlagIndex);
  // The next or previous avatar, wrapping around the list.
  void NextAvatar();
  void PreviousAvatar();
  // Stores avatar, flag and the typed name, hides the panel and refreshes the lobby's card.
  void Save();

  void start() override;

 private:
  void SetPlayerStats();
  void showAvatar();
};

}  // namespace dg
