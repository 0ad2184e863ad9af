/*
 * Assembles a menu scene for navigator tests and keeps references to the parts they inspect.
 * build() starts the profile, creates the navigator and screen record on one root, then makes each
 * canvas from the navigator's own name table and wires in the camera, showroom, skip button and
 * highlights. The fixture and the navigator hold the same objects under the same indices, so a
 * test can drive one and check the other.
 */
#include "frontend/NavigationFixture.h"

#include "frontend/CanvasUI_Controller.h"
#include "frontend/SceneManager_Script.h"
#include "frontend/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "services/AnalyticsInitialization.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg::testing {

namespace {

AnimatorControllerPtr menuCameraController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Animate", ParameterType::Bool, 0.0f}};
  // Neither state has a motion; they exist so that a test can tell by name which one the camera is
  // in.
  controller->states = {{"Still", nullptr, 1.0f}, {"CameraFloatingAnimation", nullptr, 1.0f}};
  controller->defaultState = "Still";
  return controller;
}

}  // namespace

void NavigationFixture::build(bool withCameraAnimator) {
  startProfile();
  // Holds back waking until build() returns, so the navigator finds its table and references
  // already filled in.
  Scene::ConstructionScope scope(scene());
  scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
  SceneObject& root = scene().createObject("MenuRoot");
  UIManager& ui = root.addComponent<UIManager>();
  navigator_ = ui;
  screens_ = root.addComponent<SceneManager_Script>();
  for (int i = 0; i < UIReference_Class::kCanvasCount; ++i) {
    const std::string name(UIReference_Class::kCanvasNames[static_cast<size_t>(i)]);
    SceneObject& canvasObject = scene().createObject(name);
    SceneObject& screen = scene().createObject(name + " screen", &canvasObject.node());
    // Only the screen child is hidden. The canvas object stays active, so its controller can still
    // wake and show the screen later.
    screen.setActive(false);
    CanvasUI_Controller& controller = canvasObject.addComponent<CanvasUI_Controller>();
    for (const char* panel : {"First_Panel", "Second_Panel"}) {
      SceneObject& p = scene().createObject(panel, &screen.node());
      controller.PanelUIReferencer_OBJ.Panels_Objects.push_back(p);
    }
    canvases_[static_cast<size_t>(i)] = controller;
    ui.CanvasReferences.CanvasUI_Controller_Script[static_cast<size_t>(i)] = controller;
  }
  camera_ = scene().createObject("MenuCam");
  if (withCameraAnimator) camera_->addComponent<Animator>().controller = menuCameraController();
  ui.MainMenuCam = camera_;
  showroom_ = scene().createObject("Showroom");
  ui.MainMenuLiveScene_OBJ = showroom_;
  ui.Skip_Button = scene().createObject("Skip");
  ui.Skip_Button->setActive(false);
  // The order follows the mode numbers 1 to 4, which highlight() relies on when it subtracts one:
  // highlight(4) is the object given to StuntModeSelecter.
  Ref<SceneObject>* fields[] = {&ui.FreeModeSelecter, &ui.RaceModeSelecter,
                                &ui.KnockOutModeSelecter, &ui.StuntModeSelecter};
  for (int m = 0; m < 4; ++m) {
    highlights_[static_cast<size_t>(m)] = scene().createObject("Highlight" + std::to_string(m));
    *fields[m] = highlights_[static_cast<size_t>(m)];
  }
}

std::vector<std::string> NavigationFixture::shownCanvases() const {
  std::vector<std::string> shown;
  // Walks the canvases in table order, so expected lists must use that order too. The references
  // are filled by build(), which has to run first.
  for (const Ref<CanvasUI_Controller>& c : canvases_) {
    if (c->shown()) shown.push_back(c->object().name());
  }
  return shown;
}

}  // namespace dg::testing
