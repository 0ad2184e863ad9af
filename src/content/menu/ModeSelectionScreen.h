#pragma once
// The mode selection screen ("ModeSelection_Canvas", canvas 3): five mode cards (free ride,
// race, knockout, stunt, PVP) with their names, what each is, the colour of the mode, lock
// overlays that say how the mode opens (free ride's offers the unlock video), highlights, the
// knockout hint, the notices (no video, coming soon), the unlock bursts with their jingle,
// BACK and, where a card is chosen first, PLAY. One tap on a card plays it in variants that
// say so; otherwise a card selects its mode and PLAY goes on (free ride and PVP, which have no
// level list, go on at once).

#include "platform/core/Ref.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class MenuWidgets;
class ModeSelectionUI_Controller;
class RunController;
class UIManager;
struct MenuLayout;

struct ModeSelectionScreen {
  Ref<CanvasUI_Controller> canvas;
  Ref<ModeSelectionUI_Controller> controller;
  Ref<Button> raceCard;
};

ModeSelectionScreen buildModeSelectionScreen(MenuWidgets& widgets, const MenuLayout& layout,
                                             UIManager& navigator, RunController& levelRun);

}  // namespace dg
