#pragma once
// The pictures of the PVP screens, drawn in code once (on first use) and shared:
//   avatars   one per opponent name, the player choosing among the same ones: a rider's
//             helmet with its visor on a coloured disc
//   flags     eight striped flags
//   winner, loser   the backgrounds of the result screen's two cards (gold and slate)
//   trophy    a gold cup beside the winner
//   unknownAvatar, unknownFlag   the opponent's card before the search: grey, with a "?"

#include <vector>

#include "platform/render/Sprite.h"

namespace dg {

struct PvpPortraits {
  static const std::vector<SpritePtr>& avatars();
  static const std::vector<SpritePtr>& flags();
  static SpritePtr winner();
  static SpritePtr loser();
  static SpritePtr trophy();
  static SpritePtr unknownAvatar();
  static SpritePtr unknownFlag();
};

}  // namespace dg
