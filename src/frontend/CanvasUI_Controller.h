#pragma once
// One full-screen canvas and its panels. Holds only what the ride's screens need so far:
// the panels, of which SpecialComandmentRev_Func shows the one named and hides the others.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class PanelUIReference_Class {
 public:
  std::vector<Ref<SceneObject>> Panels_Objects;
};

class CanvasUI_Controller : public Behaviour {
 public:
  PanelUIReference_Class PanelUIReferencer_OBJ;

  // Shows the panel of that name and hides every other; a name that matches none hides all.
  void SpecialComandmentRev_Func(std::string_view PanelName);
};

}  // namespace dg
