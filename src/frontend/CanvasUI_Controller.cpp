#include "frontend/CanvasUI_Controller.h"

namespace dg {

void CanvasUI_Controller::SpecialComandmentRev_Func(std::string_view PanelName) {
  for (const Ref<SceneObject>& panel : PanelUIReferencer_OBJ.Panels_Objects) {
    if (!panel) continue;
    panel->setActive(false);
    if (panel->name() == PanelName) panel->setActive(true);
  }
}

}  // namespace dg
