#pragma once
// What the navigator knows of a menu scene: its screen controllers and the canvas table, seven
// canvases in the order of UIReference_Class::kCanvasNames (an empty entry is a canvas the
// scene does not have). The ride's screen controller belongs to the level run, above this
// folder, and is held as a behaviour.

#include <array>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class CanvasUI_Controller;
class LevelSelectionUI_Controller;
class MainMenuUI_Controller;
class ModeSelectionUI_Controller;

class UIReference_Class {
 public:
  static constexpr int kCanvasCount = 7;
  // The canvas names buttons pass, by index in the canvas table.
  static constexpr std::array<std::string_view, kCanvasCount> kCanvasNames = {
      "MainMenu_Canvas",       "Bikes_Canvas", "Riders_Canvas",  "ModeSelection_Canvas",
      "LevelSelection_Canvas", "Misc_Canvas",  "GamePlay_Canvas"};
  // The index of a canvas name in the table, or -1 for a name outside it.
  static int canvasIndex(std::string_view name);

  Ref<Behaviour> GamePlayUI_Controler_Script;
  Ref<MainMenuUI_Controller> MainMenuUI_Controller_Script;
  Ref<LevelSelectionUI_Controller> LevelSelectionUI_Controller_Script;
  Ref<ModeSelectionUI_Controller> ModeSelectionUI_Controller_Script;
  std::array<Ref<CanvasUI_Controller>, kCanvasCount> CanvasUI_Controller_Script;
};

inline int UIReference_Class::canvasIndex(std::string_view name) {
  for (int i = 0; i < kCanvasCount; ++i) {
    if (kCanvasNames[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

}  // namespace dg
