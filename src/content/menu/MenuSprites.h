#pragma once
// The pictures of the menu screens, drawn in code and shared:
//   lock          a padlock (white, to be tinted)
//   video         a screen with a play mark (white): "watch a video to unlock"
//   gradient      a vertical blend from the bottom colour to the top one, for backdrops
//   trackPicture  a small landscape of a track in a weather (its sky, hills and road), the
//                 level cards' pictures in interface variant 2; the stunt arena's has ramps

#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace dg {

struct MenuSprites {
  static SpritePtr lock();
  static SpritePtr video();
  static SpritePtr gradient(Color bottom, Color top);
  // track: 1..3 for the race tracks, 0 for the stunt arena; weather "Green", "Desert", "Snow".
  static SpritePtr trackPicture(int track, std::string_view weather);
};

}  // namespace dg
