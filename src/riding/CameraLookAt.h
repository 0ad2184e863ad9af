#pragma once
// Turns a node to face another every frame, and shows a race position with its suffix
// ("1ST", "2ND", "3RD", any other number "TH": 11, 12 and 13 read "11TH", "12TH", "13TH").

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class Text;

class CameraLookAt : public Behaviour {
 public:
  Ref<Node> Object_Transform;   // data
  Ref<Node> Target_Transform;   // data
  Ref<Text> PosDisplayer_TEXT;  // data
  int Current_Pos = 0;

  void SetPos_Func(int position);

  void update() override;

  static std::string positionLabel(int position);
};

}  // namespace dg
