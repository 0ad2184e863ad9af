/*
 * Shows and hides one canvas through its first child and selects the panel shown on it.
 * UIManager's shared event reaches Deactivate_UIReferencer_Func(), while the two slide messages
 * move the same child. The slides share AnimSpeed as their progress, so starting one stops the
 * other.
 */
#include "frontend/CanvasUI_Controller.h"

#include "frontend/UIManager.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr float kRegisterDelay = 0.25f;
constexpr float kDetailDelay = 1.0f;
// A place from which the level-complete panel shows its extra detail.
constexpr int kDetailPlace = 4;
// The slide advances its blend by this many units per second of game time, in steps of
// kSlideStep seconds.
constexpr float kSlideRate = 5.0f;
constexpr float kSlideStep = 0.02f;

constexpr std::string_view kLevelCompletePanel = "LevelComplete_Panel";

}  // namespace

void CanvasUI_Controller::awake() {
  onMessage("Panel_Animator_PosReset", &CanvasUI_Controller::Panel_Animator_PosReset);
  onMessage("Panel_Animator_PosSet", &CanvasUI_Controller::Panel_Animator_PosSet);
}

void CanvasUI_Controller::start() {
  invoke("RegisterWithNavigator", kRegisterDelay, [this] {
    UIManager::DeactivateAllCanvases.add(this, &CanvasUI_Controller::Deactivate_UIReferencer_Func);
  });
}

// Null for a canvas without children; the callers check for that and then do nothing.
Node* CanvasUI_Controller::screen() const {
  return node().childCount() > 0 ? &node().child(0) : nullptr;
}

bool CanvasUI_Controller::shown() const {
  const Node* s = screen();
  return s && s->object().activeSelf();
}

void CanvasUI_Controller::ActivateSelfCanvas() {
  if (Node* s = screen()) s->object().setActive(true);
}

void CanvasUI_Controller::Deactivate_UIReferencer_Func() {
  if (Node* s = screen()) s->object().setActive(false);
}

void CanvasUI_Controller::SpecialComandmentRev_Func(const std::string& PanelName) {
  for (const Ref<SceneObject>& panel : PanelUIReferencer_OBJ.Panels_Objects) {
    if (!panel) continue;
    // Each panel is hidden before its name is compared, so the wanted one ends up shown wherever
    // it stands in the list.
    panel->setActive(false);
    if (panel->name() == PanelName) panel->setActive(true);
  }
  if (PanelName != kLevelCompletePanel) return;
  // The detail is hidden on each showing, so one left from an earlier result does not stay;
  // without a run or a final place it remains hidden.
  if (LevelCompDetail) LevelCompDetail->setActive(false);
  const RunController* run = RunController::ofScene();
  const std::optional<int> place = run ? run->playerFinalPlace() : std::nullopt;
  if (place && *place >= kDetailPlace) {
    // Stopping an earlier wait leaves one pending detail, timed from the latest showing.
    stopRoutine(details_);
    details_ = startRoutine(EnableDetails());
  }
}

Routine CanvasUI_Controller::EnableDetails() {
  co_await waitSeconds(kDetailDelay);
  if (LevelCompDetail) LevelCompDetail->setActive(true);
}

void CanvasUI_Controller::Panel_Animator_PosReset() {
  stopRoutine(slide_);
  slide_ = startRoutine(slide(StartPos, StopPos, false));
}

void CanvasUI_Controller::Panel_Animator_PosSet() {
  stopRoutine(slide_);
  slide_ = startRoutine(slide(StopPos, StartPos, true));
}

// AnimSpeed is the blend from 0 (from) to 1 (to), not a speed.
Routine CanvasUI_Controller::slide(Vec3 from, Vec3 to, bool hideAtEnd) {
  Node* moved = screen();
  if (!moved) co_return;
  const Ref<Node> target = moved;
  while (AnimSpeed <= 1.0f) {
    target->setLocalPosition(lerp(from, to, AnimSpeed));
    // A frame of 0.02 s adds 0.1 to the blend.
    AnimSpeed += kSlideRate * time().deltaTime();
    co_await waitSeconds(kSlideStep);
  }
  AnimSpeed = 0.0f;
  // The last step may jump past 1 and end the loop short of the goal, so the exact end position is
  // set here.
  target->setLocalPosition(to);
  if (hideAtEnd) Deactivate_UIReferencer_Func();
}

}  // namespace dg
