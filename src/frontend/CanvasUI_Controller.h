#pragma once
// One full-screen canvas of the game's screens. It sits on the canvas object and shows or
// hides the canvas's screen, its first child (the object itself stays active, so every
// canvas of a scene has its first frame when the scene opens and 0.25 s later puts its
// hiding operation on UIManager::DeactivateAllCanvases, shown or not). The screen holds the
// panels of PanelUIReferencer_OBJ, one shown at a time by SpecialComandmentRev_Func.
//
// On the gameplay canvas, showing "LevelComplete_Panel" also shows LevelCompDetail 1 s later
// when the player's final place in the standings is 4 or worse (hidden at 3 or better).
//
// The slide routines move the screen between StartPos and StopPos (local positions) for
// scene bindings; no behaviour of the game starts them.

#include <string>

#include "frontend/PanelUIReference_Class.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class CanvasUI_Controller : public Behaviour {
 public:
  PanelUIReference_Class PanelUIReferencer_OBJ;
  Ref<SceneObject> LevelCompDetail;
  Vec3 StartPos;
  Vec3 StopPos;
  float AnimSpeed = 0.0f;

  // Hides every panel, then shows the one of that name (none for an unknown name).
  void SpecialComandmentRev_Func(const std::string& PanelName);
  void ActivateSelfCanvas();
  void Deactivate_UIReferencer_Func();
  // Whether the canvas's screen is shown.
  bool shown() const;

  // Slides the screen from StartPos to StopPos, or from StopPos to StartPos and then hides it.
  void Panel_Animator_PosReset();
  void Panel_Animator_PosSet();

  void awake() override;
  void start() override;

 private:
  Node* screen() const;
  Routine EnableDetails();
  Routine slide(Vec3 from, Vec3 to, bool hideAtEnd);

  RoutineHandle details_;
  RoutineHandle slide_;
};

}  // namespace dg
