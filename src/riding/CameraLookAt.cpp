/*
 * Aims one node at another and rewrites the position label only when the number changes.
 */
#include "riding/CameraLookAt.h"

#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace dg {

void CameraLookAt::update() {
  Object_Transform->lookAt(Target_Transform->position());
}

void CameraLookAt::SetPos_Func(int position) {
  // Current_Pos starts at 0, so a first call with 0 leaves the text untouched.
  if (position == Current_Pos) return;
  Current_Pos = position;
  PosDisplayer_TEXT->text = positionLabel(position);
}

std::string CameraLookAt::positionLabel(int position) {
  const char* suffix = position == 1 ? "ST" : position == 2 ? "ND" : position == 3 ? "RD" : "TH";
  return std::to_string(position) + suffix;
}

}  // namespace dg
