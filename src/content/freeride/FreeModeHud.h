#pragma once
// The free ride's additions to the riding screen (the level scene's gameplay canvas): the
// pickup counter (diamonds and coins of this ride, the "gem displayer"), the respawn button,
// the introduction's skip button and the ad break's panel (title, notice, countdown digit and
// continue button). The buttons are wired by the scene builder.

#include "platform/core/Ref.h"

namespace dg {

class Button;
class Node;
class Scene;
class SceneObject;
class Text;
struct LevelHud;

struct FreeModeHud {
  Ref<SceneObject> gemDisplayer;
  Ref<Text> gemCount;
  Ref<Text> coinCount;
  Ref<Button> respawn;
  Ref<Button> skip;
  Ref<SceneObject> adPanel;
  Ref<Text> adTitle;
  Ref<SceneObject> adNotice;
  Ref<Text> adDigit;
  Ref<Button> adContinue;
};

FreeModeHud buildFreeModeHud(Scene& scene, const LevelHud& hud);

}  // namespace dg
