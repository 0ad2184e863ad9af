#pragma once
// The panels of one canvas, in the canvas's own order. A panel is found by its object's name.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace dg {

class PanelUIReference_Class {
 public:
  std::vector<Ref<SceneObject>> Panels_Objects;
};

}  // namespace dg
