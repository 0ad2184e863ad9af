#pragma once
// What the opening of a ride shows on the gameplay canvas's screen: the black cover, the
// 3-2-1-GO countdown (a holder with one picture per step, child i for step i, that pops in
// on its "GameStart" trigger, and the announcer's voice) and the short fade that covers the
// change to the result panel. Fills the opening's fields; call inside the scene's
// construction.

#include <vector>

#include "platform/audio/DeferredClip.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace dg {

class AudioSource;
class GamePlayLoadingGo;
class Node;
class SceneObject;
class UiBuilder;

// The 3-2-1-GO countdown: the holder (child i shows step i), its pictures, the voice and its
// clips, one per step.
struct CountdownDisplay {
  Ref<SceneObject> holder;
  std::vector<SpritePtr> pictures;
  Ref<AudioSource> voice;
  std::vector<DeferredClipPtr> clips;
};
CountdownDisplay buildCountdown(UiBuilder& ui, Node& screen);

// Returns the transition layer, which the results show too.
SceneObject& buildOpeningScreen(UiBuilder& ui, Node& screen, GamePlayLoadingGo& opening);

}  // namespace dg
