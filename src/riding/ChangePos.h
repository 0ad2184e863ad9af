#pragma once
// A test aid bound to a button: each press moves the bike to the next of a list of poses;
// the press after the last one starts over without moving.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class SceneObject;

class ChangePos : public Behaviour {
 public:
  Ref<SceneObject> Bike;       // data
  std::vector<Ref<Node>> pos;  // data
  int CP = 0;

  void ChangePoss();

  void start() override;
};

}  // namespace dg
