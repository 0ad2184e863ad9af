#pragma once
// The level selection screen ("LevelSelection_Canvas", canvas 4): the mode's title, a row of
// fifteen level cards (number, name, weather, laps and riders; in interface variant 2 a
// picture of the level's track) that scrolls by pages of five, each with a highlight, a lock
// and the video unlock of the next level, the no-video notice, BACK and, where a card is
// chosen first, PLAY. Every ride goes to the level scene through the loading scene.

#include "platform/core/Ref.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class GameData;
class LevelSelectionUI_Controller;
class MenuWidgets;
class RunController;
class UIManager;
struct MenuLayout;

struct LevelSelectionScreen {
  Ref<CanvasUI_Controller> canvas;
  Ref<LevelSelectionUI_Controller> controller;
  Ref<Button> firstLevel;
};

LevelSelectionScreen buildLevelSelectionScreen(MenuWidgets& widgets, const MenuLayout& layout,
                                               const GameData& data, UIManager& navigator,
                                               RunController& levelRun);

}  // namespace dg
