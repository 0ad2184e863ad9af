#pragma once
// A radio-style highlight group: choosing button i shows highlight i and hides the others.
// With CheckEnable the first is chosen whenever the group is enabled.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class SelectedSelecter_Script : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> Selected;
  bool CheckEnable = false;

  void onEnable() override;
  void OnButtonSelected(int i);
};

}  // namespace dg
