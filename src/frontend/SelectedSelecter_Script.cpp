/*
 * Shows the one highlight whose index matches the choice; an index with no entry, such as -1,
 * hides them all.
 */
#include "frontend/SelectedSelecter_Script.h"

namespace dg {

void SelectedSelecter_Script::onEnable() {
  if (CheckEnable) OnButtonSelected(0);
}

void SelectedSelecter_Script::OnButtonSelected(int i) {
  for (size_t j = 0; j < Selected.size(); ++j) {
    if (Selected[j]) Selected[j]->setActive(static_cast<int>(j) == i);
  }
}

}  // namespace dg
